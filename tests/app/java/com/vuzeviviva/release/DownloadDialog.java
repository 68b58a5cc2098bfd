package com.vuzeviviva.release;

/** Stands in for the app's download dialog. */
final class DownloadDialog {
    native String getKey();

    native void finishDownload(boolean ok);
}
