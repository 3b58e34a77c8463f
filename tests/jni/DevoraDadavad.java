package com.quarlo.project.DevoraDadavad;

import java.io.File;
import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.function.BooleanSupplier;
import java.util.stream.Stream;

/**
 * The least activity that gets the game from its logo through a log-in to the friend board. It answers from other
 * threads, lacks most methods (the start-up calls setStringDataJni, for one), and one of those it has throws.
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
    /** Nothing listens there, so the game's own requests fail at once. */
    private static final String SERVER = "https://127.0.0.1:1";
    private static final String SCRIPTS = SERVER + "/devoradadavad_mfuwzrdnxlqgsia/";
    private static final String ACCOUNT = "4711000815";
    private static final int GOLD = 70000;
    private static final int ACCOUNT_GOLD = 123;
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
        String reply = "{\"res\":1,\"name\":\"GUEST😀\",\"data\":\"" + profileWith(GOLD) + "\"}";
        new Thread(() -> nativeCppCheckFacebook(reply)).start();
    }

    void facebookLoginJni(String url) {
        calls.add(url);
        new Thread(() -> {
            nativeCppDeviceId(ACCOUNT, "Ann😀");
            nativeCppFacebook("Today|" + profileWith(ACCOUNT_GOLD));
        }).start();
    }

    void facebookSignupJni(String url) {
        calls.add(url);
        new Thread(() -> nativeCppSignup("1")).start();
    }

    /** One character says that the list could not be had. */
    void facebookFriendDataJni() {
        calls.add("friends");
        new Thread(() -> nativeCppFriendData("0")).start();
    }

    private static String profileWith(int gold) {
        return "v2.0|1|0|0|0|" + gold + "|0".repeat(385);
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

    /** On the design screen, from its bottom left corner. */
    private static void tap(float x, float y) {
        nativeTouch(0, 0, x / 960, 1 - y / 640);
        nativeTouch(2, 0, x / 960, 1 - y / 640);
    }

    /** Repeats `taps` every frame until the game calls the activity, and returns that call. */
    private static String tapUntilCalled(String what, Runnable taps) throws InterruptedException {
        activity.calls.clear();
        runUntil(what, () -> {
            if (activity.calls.isEmpty()) taps.run();
            return !activity.calls.isEmpty();
        });
        return activity.calls.get(0);
    }

    /** The height of a message box's buttons depends on its message, so taps climb until one hits. */
    private static void pressLeftButton() {
        for (int y = 32; y < 320 && activity.calls.isEmpty(); y += 32) tap(300, y);
    }

    private static String read(Path file) {
        try {
            return Files.readString(file, StandardCharsets.ISO_8859_1);
        } catch (IOException missing) {
            return "";
        }
    }

    private static int savedGold(Path folder) throws IOException {
        return ByteBuffer.wrap(Files.readAllBytes(folder.resolve("gamedata0.dat"))).getInt(16);
    }

    private static void logInAndAskForFriends(Path folder) throws Exception {
        String login = tapUntilCalled("the log-in", () -> tap(480, 285));
        check(login.equals(SCRIPTS + "zintar_check_facebook.php"), "the log-in had the wrong address");
        String signUp = tapUntilCalled("the sign-up", DevoraDadavad::pressLeftButton);
        check(signUp.startsWith(SCRIPTS + "zintar_ko8xnm4wy1.php?sw=2&"), "the sign-up was not for loading");
        runUntil("the stored account", () -> read(folder.resolve("settings.xml")).contains(ACCOUNT));
        check(savedGold(folder) == ACCOUNT_GOLD, "the account's profile was not saved");

        // The mode window's close button, the ranking, and its first tab.
        tapUntilCalled("the friend list", () -> {
            tap(900, 580);
            tap(420, 105);
            tap(355, 570);
        });
        // The other tabs work again only once the answer has arrived.
        tapUntilCalled("the friend list, again", () -> {
            tap(445, 570);
            check(nativeFrame(0.1f), "the game ended on the boards");
            tap(355, 570);
        });
    }

    private static void play(Path folder) throws Exception {
        check(nativeSetOption("server", SERVER), "the server option was refused");
        check(!nativeSetOption("colour", "blue"), "an unknown option was taken");
        check(nativeStart(folder.toString(), 0, 480, 320), "the game did not start");
        activity.answerUnasked();
        nativePause();
        nativeResume();
        nativeBackKey();

        tapUntilCalled("the permission request", DevoraDadavad::pressLeftButton);
        Path save = folder.resolve("gamedata0.dat");
        runUntil("the restored profile", () -> Files.exists(save));
        for (int frame = 0; frame < 20; ++frame) check(nativeFrame(0.1f), "the game ended after the check");

        String request = SCRIPTS + "zintar_3pdq9v0nlt84ky.php?hero=-1&os=a&ver=v2%F0%9F%98%80 as ''";
        check(activity.calls.equals(List.of("permission", "device", request)), "unexpected calls");
        check(savedGold(folder) == GOLD, "the server's profile was not saved");
        logInAndAskForFriends(folder);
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
