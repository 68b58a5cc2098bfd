package com.vuzeviviva.release;

import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;

/** Stands in for the app's activity. */
public final class vuzeviviva {
    record Event(String name, long value1, long value2, Thread thread) {}

    static final List<Event> events = new CopyOnWriteArrayList<>();

    /** Throws on purpose: the library must not let that reach its own callers. */
    public static void logAppEvent(String name, long value1, long value2) {
        events.add(new Event(name, value1, value2, Thread.currentThread()));
        throw new IllegalStateException("analytics are down");
    }

    native void permissionCallback(boolean granted);

    native void requestFreeMemory();

    native long getTextureMemoryUsage();

    native void onCaptchaSuccess();

    native EmojiItem[] getEmojiList();
}
