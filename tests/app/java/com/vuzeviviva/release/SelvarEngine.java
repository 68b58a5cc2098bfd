package com.vuzeviviva.release;

/** How a Java host runs the client. Every method belongs to the render thread. */
public final class SelvarEngine {
    public static final int TOUCH_BEGAN = 0, TOUCH_MOVED = 1, TOUCH_ENDED = 2, TOUCH_CANCELLED = 3;
    public static final int KEY_BACKSPACE = 0, KEY_DELETE = 1, KEY_LEFT = 2, KEY_RIGHT = 3, KEY_HOME = 4, KEY_END = 5,
            KEY_ENTER = 6, KEY_ESCAPE = 7;
    /** A return key without {@code KEYBOARD_RETURN_SENDS} is "done". */
    public static final int KEYBOARD_NONE = -1, KEYBOARD_NUMERIC = 1, KEYBOARD_PASSWORD = 2, KEYBOARD_RETURN_SENDS = 4,
            KEYBOARD_CAPITAL_WORDS = 8;

    /**
     * Starts at the splash scene. The client draws into the current OpenGL ES 2.0 context, which needs a stencil
     * buffer, or with {@code offscreen} into a surface of its own. {@code preDownload} may be null.
     */
    public static native boolean start(String assets, String writable, String preDownload, int width, int height,
            boolean offscreen);

    public static native void stop();

    /** Returns the seconds between frames, or a negative number once the client has quit. */
    public static native double runFrame();

    public static native void setForeground(boolean foreground);

    public static native void surfaceChanged(int width, int height, boolean newContext);

    /** In pixels from the top left. */
    public static native void touch(int phase, int finger, float x, float y);

    public static native boolean wantsKeyboard();

    /** What the focused input asks of the keyboard: {@code KEYBOARD_NONE}, or 0 with the flags that apply. */
    public static native int keyboardRequest();

    public static native void typeText(String text, boolean composing);

    public static native void pressKey(int key);

    private SelvarEngine() {}
}
