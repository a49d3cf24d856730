#pragma once

#include <QByteArray>
#include <QtGlobal>

// A small picture for a demo product, as the bytes of a 24-bit BMP file: a
// shaded disc on a plain ground, its colours drawn from `seed`.  Written by
// hand, without an image library.
QByteArray demoPicture(quint64 seed, int width = 64, int height = 48);

// An animated GIF of a disc rolling across `frames` frames, a quarter of a
// second each, looping; written by hand (Qt reads GIF but does not write it).
QByteArray demoAnimation(quint64 seed, int width = 64, int height = 48, int frames = 4);

// The picture of demoPicture() in another file format Qt writes ("PNG",
// "JPG"); empty when the format cannot be written.
QByteArray demoEncodedPicture(quint64 seed, const char *format, int width = 64, int height = 48);
