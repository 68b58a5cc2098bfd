// Calls from the library into the app's Java classes, and the small tools that the exports share.
#pragma once

#include <jni.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace java {

struct LocalRefDeleter {
    JNIEnv* env;
    void operator()(jobject reference) const { env->DeleteLocalRef(reference); }
};

// A local reference that is given back at the end of its scope.
template <class Reference>
auto Local(JNIEnv* env, Reference reference) {
    return std::unique_ptr<std::remove_pointer_t<Reference>, LocalRefDeleter>(reference, {env});
}

// True when a Java exception was pending; it is gone afterwards.
bool ClearException(JNIEnv* env);

// Between Java strings and real UTF-8. JNI's own "UTF" functions spell emoji differently.
std::string ToUtf8(JNIEnv* env, jstring text);
jstring NewString(JNIEnv* env, std::string_view utf8);

// Asks the app's application class. Nothing when there is no such class or method.
std::optional<uint32_t> GetAppVersion();

}  // namespace java
