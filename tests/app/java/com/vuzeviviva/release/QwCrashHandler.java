package com.vuzeviviva.release;

/** Stands in for the app's crash handler. */
final class QwCrashHandler {
    native void nativeSaveCrash(String report);
}
