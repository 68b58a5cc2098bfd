/*
 * Converts strings between Java and UTF-8, asks the app for its version and carries analytics
 * events to the activity class. JNI_OnLoad comes first: it stores the VM, looks up the activity
 * class and installs SendAppEvent as the analytics sink. Later events and version requests get
 * their environment from ThreadEnvironment, whichever thread they run on. Java exceptions in those
 * two paths are cleared here, so a failed call costs one event or gives no version.
 */
#include "app/jni/java_bridge.h"

#include <atomic>

#include "base/analytics.h"
#include "engine/utf8.h"

namespace java {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_4;
constexpr char kActivityClass[] = "com/vuzeviviva/release/vuzeviviva";
constexpr char kApplicationClass[] = "com/vuzeviviva/release/SelvarApplication";

constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char16_t kHighSurrogate = 0xD800;
constexpr char16_t kLowSurrogate = 0xDC00;
// The low ten bits of a surrogate carry data; the bits above them tell a high one from a low one.
constexpr char16_t kSurrogateBits = 0x3FF;
constexpr char32_t kReplacement = 0xFFFD;

// Atomic because the loader's thread writes it and other threads read it. While it is null,
// ThreadEnvironment gives no environment.
std::atomic<JavaVM*> l_pVm = nullptr;

// Used by one thread at a time: the loader's, then whichever holds the analytics sink's lock.
jclass gLogAppEventClass = nullptr;

// The calling thread's environment. A thread that the VM does not know is attached for this object's lifetime.
class ThreadEnvironment {
public:
    ThreadEnvironment() {
        if (!m_pVm || m_pVm->GetEnv(reinterpret_cast<void**>(&m_pEnv), kJniVersion) != JNI_EDETACHED) return;
        m_bAttached = m_pVm->AttachCurrentThread(reinterpret_cast<void**>(&m_pEnv), nullptr) == JNI_OK;
    }
    ThreadEnvironment(const ThreadEnvironment&) = delete;
    ThreadEnvironment& operator=(const ThreadEnvironment&) = delete;
    ~ThreadEnvironment() {
        // Undoes just its own attachment. A thread that was attached before must stay so, as its
        // callers may still use their environment.
        if (m_bAttached) m_pVm->DetachCurrentThread();
    }

    JNIEnv* Get() const { return m_pEnv; }

private:
    JavaVM* const m_pVm = l_pVm;
    JNIEnv* m_pEnv = nullptr;
    bool m_bAttached = false;
};

jclass ActivityClass(JNIEnv* env) {
    if (gLogAppEventClass) return gLogAppEventClass;
    const auto found = Local(env, env->FindClass(kActivityClass));
    // A local reference would end with the current native call, so the class is kept by a global
    // one, which is never released. After a failure the pointer stays null and the next event
    // looks again.
    if (!ClearException(env)) gLogAppEventClass = static_cast<jclass>(env->NewGlobalRef(found.get()));
    return gLogAppEventClass;
}

void SendAppEvent(std::string_view name, int64_t value1, int64_t value2) {
    // Declared first and so destroyed last: the local references below must be deleted before the
    // thread is detached.
    const ThreadEnvironment thread;
    JNIEnv* env = thread.Get();
    const jclass activity = env ? ActivityClass(env) : nullptr;
    if (!activity) return;

    const jmethodID method = env->GetStaticMethodID(activity, "logAppEvent", "(Ljava/lang/String;JJ)V");
    if (ClearException(env)) return;
    const auto text = Local(env, NewString(env, name));
    if (text) env->CallStaticVoidMethod(activity, method, text.get(), jlong{value1}, jlong{value2});
    // Covers both a string that could not be made and an exception thrown by logAppEvent. Left
    // pending, it would disturb the reporting thread's next JNI call.
    ClearException(env);
}

}  // namespace

bool ClearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

std::string ToUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::u16string units(env->GetStringLength(text), u'\0');
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));

    const auto kindOf = [&](size_t i) { return units[i] & ~kSurrogateBits; };
    std::u32string letters;
    for (size_t i = 0; i < units.size(); ++i) {
        // At the last unit, i + 1 reads the string's own terminator, which is permitted and is no
        // low surrogate.
        if (kindOf(i) == kHighSurrogate && kindOf(i + 1) == kLowSurrogate) {
            // For D83D DE00: 0x3D << 10 | 0x200 is 0xF600, and adding 0x10000 gives U+1F600.
            letters += kFirstSupplementary + ((units[i] & kSurrogateBits) << 10 | (units[i + 1] & kSurrogateBits));
            ++i;
        } else {
            // A surrogate without its partner has no UTF-8 form, so it becomes the replacement
            // character.
            letters += kindOf(i) == kHighSurrogate || kindOf(i) == kLowSurrogate ? kReplacement : units[i];
        }
    }
    return engine::EncodeUtf8(letters);
}

jstring NewString(JNIEnv* env, std::string_view utf8) {
    std::u16string units;
    for (const char32_t letter : engine::DecodeUtf8(utf8)) {
        if (letter < kFirstSupplementary) {
            units += static_cast<char16_t>(letter);
        } else {
            // The shift binds before the "or". U+1F600 less 0x10000 is 0xF600, whose upper bits
            // 0x3D give D83D. The low half needs no subtraction, as 0x10000 has no bits there.
            units += static_cast<char16_t>(kHighSurrogate | (letter - kFirstSupplementary) >> 10);
            units += static_cast<char16_t>(kLowSurrogate | (letter & kSurrogateBits));
        }
    }
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::optional<uint32_t> GetAppVersion() {
    const ThreadEnvironment thread;
    JNIEnv* env = thread.Get();
    if (!env) return std::nullopt;

    const auto application = Local(env, env->FindClass(kApplicationClass));
    if (ClearException(env)) return std::nullopt;
    const jmethodID method = env->GetStaticMethodID(application.get(), "getVersion", "()I");
    if (ClearException(env)) return std::nullopt;
    const jint version = env->CallStaticIntMethod(application.get(), method);
    if (ClearException(env)) return std::nullopt;
    return static_cast<uint32_t>(version);
}

}  // namespace java

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), java::kJniVersion) != JNI_OK) return JNI_ERR;
    java::l_pVm = vm;
    // Looked up now, because a thread that native code attaches may not see the app's classes.
    java::ActivityClass(env);
    // Comes last, since SendAppEvent needs the VM. From here on the sink's lock guards
    // gLogAppEventClass.
    SetAnalyticsSink(java::SendAppEvent);
    return java::kJniVersion;
}
