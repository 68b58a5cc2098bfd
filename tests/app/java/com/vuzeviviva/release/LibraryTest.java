package com.vuzeviviva.release;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.function.BooleanSupplier;

/** Runs libselvar.so as an app would. Arguments: the library, the sample world's folder, an empty folder. */
public final class LibraryTest {
    private static final long PATIENCE_MILLIS = 120_000;

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[0]);
        Path sample = Path.of(arguments[1]);
        Path home = Path.of(arguments[2], "nhà 🏠");
        vuzeviviva activity = new vuzeviviva();
        DownloadDialog dialog = new DownloadDialog();

        // Before the start there is nothing to act on, and nothing breaks.
        activity.requestFreeMemory();
        dialog.finishDownload(true);
        new QwCrashHandler().nativeSaveCrash("report");
        check(SelvarEngine.runFrame() < 0, "no frame runs before the start");
        check(SelvarEngine.keyboardRequest() == SelvarEngine.KEYBOARD_NONE, "no keyboard before the start");

        check(SelvarEngine.start(sample.resolve("assets").toString(), home.toString(), null, 640, 360, true), "start");
        check(SelvarEngine.runFrame() > 0, "a frame runs");
        check(Files.isDirectory(home.resolve("UserData/Temp")), "the user's folders are made");
        check(SelvarApplication.timesAsked > 0, "the app is asked for its version");
        check(dialog.getKey().equals("cXk5TmRwZw=="), "the download key");

        // The app's own dialog has fetched the packs.
        try (var packs = Files.list(sample.resolve("packs"))) {
            for (Path pack : packs.toList()) Files.copy(pack, home.resolve("data").resolve(pack.getFileName()));
        }
        dialog.finishDownload(true);
        check(Files.exists(home.resolve("data/package.ini")), "the pack list is copied");
        checkEmoji(activity);

        // Creating the core starts the region loader, whose thread the VM has never seen.
        runUntil(() -> threadOf("CThread_KScenePlaceC_START") != null, "the loader reports its start");
        Thread loader = threadOf("CThread_KScenePlaceC_START");
        check(loader != Thread.currentThread(), "the event comes from the loader's thread");
        runUntil(() -> !loader.isAlive(), "that thread is detached again");

        for (int frame = 0; frame < 3; frame++) SelvarEngine.runFrame();
        long before = activity.getTextureMemoryUsage();
        activity.requestFreeMemory();
        check(activity.getTextureMemoryUsage() < before, "the splash logo's texture is dropped");

        activity.permissionCallback(false);
        activity.onCaptchaSuccess();
        SelvarEngine.touch(SelvarEngine.TOUCH_BEGAN, 0, 1, 1);
        SelvarEngine.setForeground(false);
        SelvarEngine.surfaceChanged(800, 360, false);
        SelvarEngine.setForeground(true);
        check(SelvarEngine.runFrame() > 0 && !SelvarEngine.wantsKeyboard(), "frames go on after a pause");
        check(SelvarEngine.keyboardRequest() == SelvarEngine.KEYBOARD_NONE, "no keyboard is asked for without a box");

        SelvarEngine.stop();
        check(activity.getTextureMemoryUsage() == 0, "stopping frees the textures");
    }

    /** The catalogue, asked for from a thread of the app's own while frames go on. */
    private static void checkEmoji(vuzeviviva activity) throws Exception {
        EmojiItem[][] lists = new EmojiItem[2][];
        Thread asker = new Thread(() -> {
            lists[0] = activity.getEmojiList();
            lists[1] = activity.getEmojiList();
        });
        asker.start();
        while (asker.isAlive()) SelvarEngine.runFrame();
        asker.join();
        EmojiItem[] emoji = lists[0];
        check(emoji != null && emoji.length > 0, "the emoji catalogue is handed over");
        check(lists[1].length == emoji.length, "asked again, the same catalogue");
        EmojiItem smile = null;
        for (EmojiItem item : emoji) {
            check(!item.shortCode.isEmpty() && !item.tip.isEmpty(), "an emoji's short code and tip");
            check(item.pixels.length == item.width * item.height, "an emoji's pixels fill its frame");
            if (item.shortCode.equals(":)")) smile = item;
        }
        check(java.util.Arrays.stream(emoji).anyMatch(item -> item.codePoint > 0xFFFF), "emoji beyond U+FFFF");
        check(smile != null && smile.codePoint == 0x1F642L, "the smile has its code point");
        check(smile.tip.equals("Mỉm cười"), "the smile's tip is readable");
        check(smile.width > 0 && smile.pixels.length == smile.width * smile.height, "the smile's first frame");
        boolean drawn = false;
        for (int pixel : smile.pixels) drawn |= pixel != 0;
        check(drawn, "the smile is drawn");
    }

    private static Thread threadOf(String eventName) {
        return vuzeviviva.events.stream().filter(event -> event.name().equals(eventName)).map(vuzeviviva.Event::thread)
                .findFirst().orElse(null);
    }

    private static void runUntil(BooleanSupplier condition, String what) {
        long deadline = System.currentTimeMillis() + PATIENCE_MILLIS;
        while (!condition.getAsBoolean()) {
            check(System.currentTimeMillis() < deadline, what);
            SelvarEngine.runFrame();
        }
    }

    private static void check(boolean condition, String what) {
        if (!condition) throw new AssertionError(what);
    }
}
