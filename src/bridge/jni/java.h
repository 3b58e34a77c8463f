// Texts on their way to and from Java, and the scope that frees local references.
#pragma once

#include <jni.h>

#include <string>

namespace game::java {

/// Releases every local reference that was made while it lived.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env);
    ~LocalFrame();
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* env;
    bool pushed;
};

/// Clears a pending exception. True when there was one.
bool clearException(JNIEnv* env);

// JNI's own "UTF" functions speak a dialect that garbles emoji and aborts on stray bytes, so these use real UTF-8.
/// Null gives an empty text.
[[nodiscard]] std::string toText(JNIEnv* env, jstring string);
[[nodiscard]] jstring toJava(JNIEnv* env, const std::string& text);

}  // namespace game::java
