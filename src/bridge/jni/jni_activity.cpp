/*
 * Turns each call of the game into a call of the Java method with the same name. `call` and
 * `callForText` go through `withMethod`, which looks up the activity object and the method afresh
 * each time and runs the JNI call inside a local frame. Failures end there: exceptions are
 * cleared, and a getter falls back to an empty text or false.
 */
#include "bridge/jni/jni_activity.h"

#include "bridge/jni/java.h"

namespace game {
namespace {

// JNI descriptors: argument types in parentheses, then the return type, with `V` for void. One
// that differs from the Java declaration finds no method, and the call is skipped.
constexpr const char* kNoArguments = "()V";
constexpr const char* kOneText = "(Ljava/lang/String;)V";
constexpr const char* kTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";

// These overloads turn C++ values into what JNI's variadic calls accept; a `std::string` cannot
// pass through them as it is.
jint toArgument(JNIEnv*, int number) {
    return number;
}

jstring toArgument(JNIEnv* env, const std::string& text) {
    return java::toJava(env, text);
}

}  // namespace

// A `jclass` handed to a native method is a local reference that ends with that method, so a
// global one is kept for later calls.
JniActivity::JniActivity(JNIEnv* env, jclass javaClass)
    : env(env), activityClass(static_cast<jclass>(env->NewGlobalRef(javaClass))) {}

JniActivity::~JniActivity() {
    env->DeleteGlobalRef(activityClass);
}

// `invoke` runs only when both the object and the method were found. Whatever it takes from Java
// must be copied out before it returns, since the frame then frees the local references.
template <class Invoke>
void JniActivity::withMethod(const char* name, const char* signature, Invoke invoke) {
    const java::LocalFrame frame(env);
    jmethodID findActivity = env->GetStaticMethodID(activityClass, "cppCall_logsth", "()Ljava/lang/Object;");
    // A failed lookup leaves an exception pending, and further JNI calls are not allowed until it
    // is cleared.
    if (java::clearException(env)) return;
    jobject object = env->CallStaticObjectMethod(activityClass, findActivity);
    if (java::clearException(env) || !object) return;
    jmethodID method = env->GetMethodID(activityClass, name, signature);
    if (java::clearException(env)) return;
    invoke(object, method);
    java::clearException(env);
}

template <class... Arguments>
void JniActivity::call(const char* name, const char* signature, const Arguments&... arguments) {
    withMethod(name, signature, [&](jobject object, jmethodID method) {
        // The compiler does not check these arguments against `signature`; their number, order and
        // types must agree with it. Strings made here are freed with the frame.
        env->CallVoidMethod(object, method, toArgument(env, arguments)...);
    });
}

std::string JniActivity::callForText(const char* name) {
    std::string text;
    withMethod(name, "()Ljava/lang/String;", [&](jobject object, jmethodID method) {
        jobject result = env->CallObjectMethod(object, method);
        // The exception is checked first, as the result means nothing after a throw. The text is
        // copied while the frame still holds `result`.
        if (!java::clearException(env)) text = java::toText(env, static_cast<jstring>(result));
    });
    return text;
}

void JniActivity::setPermissionJni() {
    call("setPermissionJni", kNoArguments);
}

std::string JniActivity::getDeviceVerJni() {
    return callForText("getDeviceVerJni");
}

std::string JniActivity::getDeviceIdJni() {
    return callForText("getDeviceIdJni");
}

void JniActivity::setStringDataJni(const std::string& plain, const std::string& scrambled) {
    call("setStringDataJni", kTwoTexts, plain, scrambled);
}

void JniActivity::facebookCheckJni(const std::string& url, const std::string& loginId) {
    call("facebookCheckJni", kTwoTexts, url, loginId);
}

void JniActivity::facebookLoginJni(const std::string& checkUrl) {
    call("facebookLoginJni", kOneText, checkUrl);
}

void JniActivity::facebookFriendDataJni() {
    call("facebookFriendDataJni", kNoArguments);
}

void JniActivity::facebookSignupJni(const std::string& url) {
    call("facebookSignupJni", kOneText, url);
}

void JniActivity::showExitPopupJni() {
    call("showExitPopupJni", kNoArguments);
}

void JniActivity::sendReviewJni() {
    call("sendReviewJni", kNoArguments);
}

void JniActivity::facebookPageJni() {
    call("facebookPageJni", kNoArguments);
}

void JniActivity::openUrlJni(const std::string& url) {
    call("openUrlJni", kOneText, url);
}

void JniActivity::setIsPushJni() {
    call("setIsPushJni", kNoArguments);
}

bool JniActivity::getIsPushJni() {
    bool on = false;
    withMethod("getIsPushJni", "()Z", [&](jobject object, jmethodID method) {
        const jboolean result = env->CallBooleanMethod(object, method);
        // `clearException` comes first so that it runs whatever `result` holds; a throw counts as
        // false.
        on = !java::clearException(env) && result;
    });
    return on;
}

void JniActivity::setFlurryShopJni(int a, int b, int c) {
    call("setFlurryShopJni", "(III)V", a, b, c);
}

void JniActivity::sendRecordJni(const std::string& title, RecordCommand command) {
    // Java receives the enum's number, so `Stop` arrives as 1; renumbering `RecordCommand` changes
    // what Java sees.
    call("sendRecordJni", "(Ljava/lang/String;I)V", title, static_cast<int>(command));
}

void JniActivity::sendKakaoJni() {
    call("sendKakaoJni", kNoArguments);
}

}  // namespace game
