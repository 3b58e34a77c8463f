// The native entries through which the Java activity answers, from any thread.
#include "bridge/jni/exports.h"
#include "bridge/jni/java.h"
#include "bridge/native_entries.h"

using game::java::toText;

// The second parameter is a `jobject`, so Java declares these natives as instance methods, not
// static ones.
NATIVE_METHOD(void, nativeCppPermission)(JNIEnv*, jobject) {
    game::nativeCppPermission();
}

NATIVE_METHOD(void, nativeCppCheckFacebook)(JNIEnv* env, jobject, jstring reply) {
    // The text is copied before this call returns, because `reply` is a local reference that dies
    // with it.
    game::nativeCppCheckFacebook(toText(env, reply));
}

NATIVE_METHOD(void, nativeCppFacebook)(JNIEnv* env, jobject, jstring result) {
    game::nativeCppFacebook(toText(env, result));
}

NATIVE_METHOD(void, nativeCppDeviceId)(JNIEnv* env, jobject, jstring loginId, jstring name) {
    // Java passes the id first and the name second; both are strings, so a swap would compile
    // unnoticed.
    game::nativeCppDeviceId(toText(env, loginId), toText(env, name));
}

NATIVE_METHOD(void, nativeCppFriendData)(JNIEnv* env, jobject, jstring friends) {
    game::nativeCppFriendData(toText(env, friends));
}

NATIVE_METHOD(void, nativeCppSignup)(JNIEnv* env, jobject, jstring result) {
    game::nativeCppSignup(toText(env, result));
}

NATIVE_METHOD(void, nativeCppExitGame)(JNIEnv*, jobject) {
    game::nativeCppExitGame();
}
