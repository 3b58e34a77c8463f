// How the library's functions become native methods of the Java activity.
#pragma once

#include <jni.h>

/// Declares the native method `name` of com.quarlo.project.DevoraDadavad.DevoraDadavad.
#define NATIVE_METHOD(Result, name) \
    extern "C" JNIEXPORT Result JNICALL Java_com_quarlo_project_DevoraDadavad_DevoraDadavad_##name
