package com.quarlo.project.DevoraDadavad;

import java.io.File;
import java.nio.ByteBuffer;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.function.BooleanSupplier;
import java.util.stream.Stream;

/**
 * The least activity that gets the game from its logo past the start-up check. It answers from other threads, lacks
 * most methods (the start-up calls setStringDataJni, for one), and one of those it has throws.
 */
public final class DevoraDadavad {
    static native boolean nativeSetOption(String name, String value);
    static native boolean nativeStart(String writableDirectory, int language, int width, int height);
    static native boolean nativeFrame(float seconds);
    static native void nativeTouch(int phase, int finger, float x, float y);
    static native void nativeBackKey();
    static native void nativePause();
    static native void nativeResume();
    static native void nativeStop();

    native void nativeCppPermission();
    native void nativeCppCheckFacebook(String reply);
    native void nativeCppFacebook(String result);
    native void nativeCppDeviceId(String loginId, String name);
    native void nativeCppFriendData(String friends);
    native void nativeCppSignup(String result);
    native void nativeCppExitGame();

    /** Outside the basic plane, where JNI's own UTF-8 and the real one part ways. */
    private static final String VERSION = "2😀";
    private static final int GOLD = 70000;
    private static final DevoraDadavad activity = new DevoraDadavad();

    private final List<String> calls = new ArrayList<>();

    static Object cppCall_logsth() {
        return activity;
    }

    void setPermissionJni() {
        calls.add("permission");
        new Thread(this::nativeCppPermission).start();
    }

    String getDeviceVerJni() {
        return VERSION;
    }

    String getDeviceIdJni() {
        calls.add("device");
        throw new IllegalStateException("no device id");
    }

    void facebookCheckJni(String url, String loginId) {
        calls.add(url + " as '" + loginId + "'");
        String profile = "v2.0|1|0|0|0|" + GOLD + "|0".repeat(385);
        String reply = "{\"res\":1,\"name\":\"GUEST😀\",\"data\":\"" + profile + "\"}";
        new Thread(() -> nativeCppCheckFacebook(reply)).start();
    }

    /** No screen waits for these, so they must do nothing. */
    private void answerUnasked() {
        nativeCppFacebook("1");
        nativeCppDeviceId(null, "name");
        nativeCppFriendData("");
        nativeCppSignup("1");
        nativeCppExitGame();
    }

    private static void check(boolean condition, String what) {
        if (!condition) throw new AssertionError(what + "; calls: " + activity.calls);
    }

    private static void runUntil(String what, BooleanSupplier done) throws InterruptedException {
        for (int frame = 0; frame < 500 && !done.getAsBoolean(); ++frame) {
            check(nativeFrame(0.1f), "the game ended before " + what);
            Thread.sleep(2);
        }
        check(done.getAsBoolean(), "never got to " + what);
    }

    /** "Agree" is the left button; its height depends on the message, so taps climb until one hits. */
    private static void agreeToPrivacy() {
        for (float y = 0.95f; y > 0.5f && activity.calls.isEmpty(); y -= 0.05f) {
            nativeTouch(0, 0, 0.28f, y);
            nativeTouch(2, 0, 0.28f, y);
        }
    }

    private static void play(Path folder) throws Exception {
        check(nativeSetOption("server", "https://example.invalid"), "the server option was refused");
        check(!nativeSetOption("colour", "blue"), "an unknown option was taken");
        check(nativeStart(folder.toString(), 0, 480, 320), "the game did not start");
        activity.answerUnasked();
        nativePause();
        nativeResume();
        nativeBackKey();

        runUntil("the permission request", () -> {
            agreeToPrivacy();
            return !activity.calls.isEmpty();
        });
        Path save = folder.resolve("gamedata0.dat");
        runUntil("the restored profile", () -> Files.exists(save));
        for (int frame = 0; frame < 20; ++frame) check(nativeFrame(0.1f), "the game ended after the check");

        String request = "https://example.invalid/devoradadavad_mfuwzrdnxlqgsia/zintar_3pdq9v0nlt84ky.php"
            + "?hero=-1&os=a&ver=v2%F0%9F%98%80 as ''";
        check(activity.calls.equals(List.of("permission", "device", request)), "unexpected calls");
        check(ByteBuffer.wrap(Files.readAllBytes(save)).getInt(16) == GOLD, "the server's profile was not saved");
    }

    public static void main(String[] arguments) throws Exception {
        System.loadLibrary("devoradadavad");
        Path folder = Files.createTempDirectory("devora");
        try {
            play(folder);
        } finally {
            nativeStop();
            try (Stream<Path> paths = Files.walk(folder)) {
                paths.sorted(Comparator.reverseOrder()).map(Path::toFile).forEach(File::delete);
            }
        }
    }
}
