package com.vuzeviviva.release;

/** Stands in for the app's application class. */
public final class SelvarApplication {
    static int timesAsked;

    public static int getVersion() {
        timesAsked++;
        return 120;
    }
}
