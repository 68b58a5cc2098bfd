package com.vuzeviviva.release;

/** One emoji of the catalogue, as the library hands it over. */
final class EmojiItem {
    final String tip;
    final String shortCode;
    final int width;
    final int height;
    final long codePoint;
    final int[] pixels;

    EmojiItem(String tip, String shortCode, int width, int height, long codePoint, int[] pixels) {
        this.tip = tip;
        this.shortCode = shortCode;
        this.width = width;
        this.height = height;
        this.codePoint = codePoint;
        this.pixels = pixels;
    }
}
