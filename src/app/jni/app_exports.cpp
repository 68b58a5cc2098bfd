// The native methods of the app's activity, download dialog and crash handler. Those that need the running client are
// for the render thread, and do nothing while there is none.

#include "app/game_app.h"
#include "app/jni/engine_exports.h"
#include "app/jni/java_bridge.h"

extern "C" {

JNIEXPORT void Java_com_vuzeviviva_release_vuzeviviva_permissionCallback(JNIEnv*, jobject, jboolean granted) {
    if (KGameApp* app = java::RunningApp()) app->onPermissionReady(granted);
}

JNIEXPORT void Java_com_vuzeviviva_release_vuzeviviva_requestFreeMemory(JNIEnv*, jobject) {
    if (KGameApp* app = java::RunningApp()) app->requestFreeMemory();
}

JNIEXPORT jlong Java_com_vuzeviviva_release_vuzeviviva_getTextureMemoryUsage(JNIEnv*, jobject) {
    return KGameApp::getTextureMemoryUsage();
}

JNIEXPORT void Java_com_vuzeviviva_release_vuzeviviva_onCaptchaSuccess(JNIEnv*, jobject) {
    if (KGameApp* app = java::RunningApp()) app->onCaptchaSuccess();
}

JNIEXPORT void Java_com_vuzeviviva_release_DownloadDialog_finishDownload(JNIEnv*, jobject, jboolean succeeded) {
    if (KGameApp* app = java::RunningApp()) app->finishDownload(succeeded);
}

JNIEXPORT jstring Java_com_vuzeviviva_release_DownloadDialog_getKey(JNIEnv* env, jobject) {
    return java::NewString(env, KGameApp::getKey());
}

// The crash handler needs the method to exist. The Java side keeps the report; the library stores nothing.
JNIEXPORT void Java_com_vuzeviviva_release_QwCrashHandler_nativeSaveCrash(JNIEnv*, jobject, jstring) {}

}  // extern "C"
