#pragma once

#include <QByteArray>
#include <QtGlobal>

// A small picture for a demo product, as the bytes of a 24-bit BMP file: a
// shaded disc on a plain ground, its colours drawn from `seed`.  Written by
// hand so that the admin tool needs no image library.
QByteArray demoPicture(quint64 seed, int width = 64, int height = 48);
