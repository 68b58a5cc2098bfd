// Hands the emoji catalogue to the app's Java side. Any thread may ask for it: no texture is made.

#include <cstring>
#include <vector>

#include "app/jni/java_bridge.h"
#include "scene/sprite_frames.h"
#include "ui/social/emoji.h"

namespace {

constexpr char kItemClass[] = "com/vuzeviviva/release/EmojiItem";
// The order of these types must match the arguments that NewObject gets below: two strings, width,
// height, a long and the colours.
constexpr char kItemConstructor[] = "(Ljava/lang/String;Ljava/lang/String;IIJ[I)V";

// Null, with an exception pending, when Java cannot make it.
jobject convertEmojiItemToJavaObject(JNIEnv* env, jclass itemClass, jmethodID constructor, const EmojiItem& emoji) {
    // An emoji whose image cannot be had still becomes an item, with an empty colour array.
    const SpritePixels image = KGetIniData::getImageData(emoji.spritePath, 0).value_or(SpritePixels{});
    // Four bytes make one colour: 4096 bytes of pixels give 1024 ints. A remainder of less than
    // four bytes is dropped.
    std::vector<jint> colors(image.pixels.size() / sizeof(jint));
    // An empty vector may give a null pointer, which memcpy must not get even for a length of
    // zero.
    if (!colors.empty()) std::memcpy(colors.data(), image.pixels.data(), colors.size() * sizeof(jint));

    const auto tip = java::Local(env, java::NewString(env, emoji.tip.view()));
    if (!tip) return nullptr;
    const auto shortCode = java::Local(env, java::NewString(env, emoji.shortCode));
    if (!shortCode) return nullptr;
    const auto count = static_cast<jsize>(colors.size());
    const auto pixels = java::Local(env, env->NewIntArray(count));
    if (!pixels) return nullptr;
    env->SetIntArrayRegion(pixels.get(), 0, count, colors.data());
    return env->NewObject(itemClass, constructor, tip.get(), shortCode.get(), jint{image.width}, jint{image.height},
                          jlong{emoji.codePoint}, pixels.get());
}

}  // namespace

// A failure leaves its exception to the Java caller.
extern "C" JNIEXPORT jobjectArray Java_com_vuzeviviva_release_vuzeviviva_getEmojiList(JNIEnv* env, jobject) {
    const auto itemClass = java::Local(env, env->FindClass(kItemClass));
    // GetMethodID must not run without a class, nor with the exception of a failed FindClass
    // pending.
    const jmethodID constructor = itemClass ? env->GetMethodID(itemClass.get(), "<init>", kItemConstructor) : nullptr;
    if (!constructor) return nullptr;

    const auto list = Emoji::getEmojList();
    const auto count = static_cast<jsize>(list->size());
    // A plain reference, since it is the return value and must outlive this scope. When it is
    // null, the loop does not run and null goes back.
    const jobjectArray items = env->NewObjectArray(count, itemClass.get(), nullptr);
    for (jsize i = 0; items && i < count; ++i) {
        // The item's reference is given back on each pass, so the local references do not pile up
        // with the length of the list. The array keeps the object alive.
        const auto item = java::Local(env, convertEmojiItemToJavaObject(env, itemClass.get(), constructor, (*list)[i]));
        if (!item) return nullptr;
        env->SetObjectArrayElement(items, i, item.get());
    }
    return items;
}
