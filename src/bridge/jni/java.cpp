/*
 * Converts text by calling Java's own `String` methods with the charset "UTF-8", moving the bytes
 * through a Java byte array. `toText` cleans up after itself with a `LocalFrame`, while `toJava`
 * leaves its references to the caller. Both clear a failed conversion's exception and return an
 * empty or null result.
 */
#include "bridge/jni/java.h"

namespace game::java {
namespace {

constexpr jint kLocalReferences = 16;

}  // namespace

// A failed push leaves an exception pending and no frame, so the destructor must not pop one that
// belongs to somebody else.
LocalFrame::LocalFrame(JNIEnv* env) : env(env), pushed(env->PushLocalFrame(kLocalReferences) == JNI_OK) {
    if (!pushed) clearException(env);
}

LocalFrame::~LocalFrame() {
    if (pushed) env->PopLocalFrame(nullptr);
}

bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

std::string toText(JNIEnv* env, jstring string) {
    if (!string) return {};
    const LocalFrame frame(env);
    jmethodID getBytes = env->GetMethodID(env->GetObjectClass(string), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env->CallObjectMethod(string, getBytes, env->NewStringUTF("UTF-8")));
    if (clearException(env)) return {};
    // The length counts bytes, not characters: "é" gives 2.
    std::string text(env->GetArrayLength(bytes), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
    return text;
}

// No `LocalFrame` here: popping it would free the returned string too.
jstring toJava(JNIEnv* env, const std::string& text) {
    const auto size = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(size);
    if (clearException(env)) return nullptr;
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    jclass stringClass = env->FindClass("java/lang/String");
    jmethodID construct = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    jobject string = env->NewObject(stringClass, construct, bytes, env->NewStringUTF("UTF-8"));
    return clearException(env) ? nullptr : static_cast<jstring>(string);
}

}  // namespace game::java
