// The static native methods of com.vuzeviviva.release.SelvarEngine, all for the render thread. docs/deployment.md
// describes them.

#include "app/jni/engine_exports.h"

#include <memory>
#include <optional>

#include "app/game_app.h"
#include "app/jni/java_bridge.h"
#include "engine/files.h"

namespace {

// What keyboardRequest gives; SelvarEngine.java holds the same numbers.
constexpr jint kNoKeyboard = -1;
// Each flag is a bit of its own, so they combine. The value for no keyboard, -1, has all bits set
// and must be told apart before the bits are tested.
constexpr jint kKeyboardNumeric = 1;
constexpr jint kKeyboardPassword = 2;
constexpr jint kKeyboardReturnSends = 4;  // else the return key is "done"
constexpr jint kKeyboardCapitalWords = 8;

// The director goes first.
struct Client {
    // Members are destroyed in reverse order of declaration, so `app` must stay above `director`,
    // which still refers to it while it shuts down.
    KGameApp app{AppHost{.getVersion = java::GetAppVersion}};
    std::unique_ptr<engine::Director> director;
};

// Never destroyed at exit: by then the render thread and its context are gone. Only `stop` ends the client.
std::unique_ptr<Client>& l_Client = *new std::unique_ptr<Client>;

// Does nothing while no client runs. The director needs no check of its own, since `start` stores
// a client only once its director exists and has launched.
template <class Action>
void WithDirector(Action action) {
    if (l_Client) action(*l_Client->director);
}

}  // namespace

// The pointer ends with `stop`, so callers ask again on each call and do not keep it.
KGameApp* java::RunningApp() { return l_Client ? &l_Client->app : nullptr; }

extern "C" {

JNIEXPORT jboolean Java_com_vuzeviviva_release_SelvarEngine_start(JNIEnv* env, jclass, jstring assets, jstring writable,
                                                                  jstring preDownload, jint width, jint height,
                                                                  jboolean offscreen) {
    // A running client is not replaced: `stop` must come before another `start`.
    if (l_Client || width <= 0 || height <= 0) return JNI_FALSE;
    if (!engine::SetDirectories(
            {java::ToUtf8(env, assets), java::ToUtf8(env, writable), java::ToUtf8(env, preDownload)})) {
        return JNI_FALSE;
    }

    engine::DirectorOptions options = KGameApp::MakeDirectorOptions();
    options.hostPixels = {width, height};
    // Replaces whatever window the options held, with the size that the host gave.
    if (offscreen) options.window = {.width = width, .height = height, .offscreen = true};
    // Held in a local until the launch has succeeded. If a step fails, it is destroyed here,
    // l_Client stays null and `start` can be called again. It also means that RunningApp still
    // gives null during the launch.
    auto client = std::make_unique<Client>();
    client->director = engine::Director::Create(options);
    if (!client->director || !client->director->Launch(client->app)) return JNI_FALSE;
    l_Client = std::move(client);
    return JNI_TRUE;
}

// The pointer is already null while the client is being destroyed, so RunningApp gives null during
// the teardown. A second `stop` does nothing.
JNIEXPORT void Java_com_vuzeviviva_release_SelvarEngine_stop(JNIEnv*, jclass) { l_Client.reset(); }

// The seconds until the next frame is due; negative once the client has quit.
JNIEXPORT jdouble Java_com_vuzeviviva_release_SelvarEngine_runFrame(JNIEnv*, jclass) {
    // Quitting does not destroy the client. It stays until the host answers the negative value
    // with `stop`.
    if (!l_Client) return -1;
    engine::Director& director = *l_Client->director;
    director.RunFrame();
    return director.HasQuit() ? -1 : director.FrameInterval();
}

JNIEXPORT void Java_com_vuzeviviva_release_SelvarEngine_setForeground(JNIEnv*, jclass, jboolean foreground) {
    WithDirector([&](auto& director) { foreground ? director.EnterForeground() : director.EnterBackground(); });
}

// The host reports a new context and a new size in one call. When the context was kept, just the
// size is passed on.
JNIEXPORT void Java_com_vuzeviviva_release_SelvarEngine_surfaceChanged(JNIEnv*, jclass, jint width, jint height,
                                                                       jboolean newContext) {
    WithDirector([&](auto& director) {
        if (newContext) director.OnContextLost();
        director.Resize({width, height});
    });
}

JNIEXPORT void Java_com_vuzeviviva_release_SelvarEngine_touch(JNIEnv*, jclass, jint phase, jint finger, jfloat x,
                                                              jfloat y) {
    // The number comes from Java and is checked before the cast. A phase numbered after Cancelled
    // would be ignored until this bound is moved.
    if (phase < 0 || phase > static_cast<jint>(engine::TouchPhase::Cancelled)) return;
    WithDirector([&](auto& director) {
        // The host counts in pixels of its surface; the director takes touches in design
        // coordinates.
        director.InputTouch(static_cast<engine::TouchPhase>(phase), director.PixelToDesign({x, y}), finger);
    });
}

JNIEXPORT jboolean Java_com_vuzeviviva_release_SelvarEngine_wantsKeyboard(JNIEnv*, jclass) {
    return l_Client && l_Client->director->Focus();
}

JNIEXPORT jint Java_com_vuzeviviva_release_SelvarEngine_keyboardRequest(JNIEnv*, jclass) {
    if (!l_Client) return kNoKeyboard;
    const std::optional<engine::KeyboardRequest> wanted = l_Client->director->WantedKeyboard();
    if (!wanted) return kNoKeyboard;
    // Zero is a valid answer: a plain keyboard with a "done" key. A numeric password field gives 1
    // | 2 = 3.
    jint flags = 0;
    if (wanted->mode == engine::InputMode::Numeric) flags |= kKeyboardNumeric;
    if (wanted->password) flags |= kKeyboardPassword;
    if (wanted->hints.returnKey == engine::ReturnKey::Send) flags |= kKeyboardReturnSends;
    if (wanted->hints.capitalization == engine::Capitalization::Words) flags |= kKeyboardCapitalWords;
    return flags;
}

JNIEXPORT void Java_com_vuzeviviva_release_SelvarEngine_typeText(JNIEnv* env, jclass, jstring text,
                                                                 jboolean composing) {
    const std::string typed = java::ToUtf8(env, text);
    // Text still being composed goes in as a composition, finished text as input.
    WithDirector([&](auto& director) { composing ? director.InputComposition(typed) : director.InputText(typed); });
}

JNIEXPORT void Java_com_vuzeviviva_release_SelvarEngine_pressKey(JNIEnv*, jclass, jint key) {
    // The same check as for touch phases, with Escape as the highest key that is let through.
    if (key < 0 || key > static_cast<jint>(engine::EditKey::Escape)) return;
    WithDirector([&](auto& director) { director.InputKey(static_cast<engine::EditKey>(key)); });
}

}  // extern "C"
