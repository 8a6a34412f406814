/*
 * Joins the version macro, a string literal, into the caption at compile time.
 */
#include "window/Caption.h"

#ifndef KOBALOG_VERSION
#error "KOBALOG_VERSION must name the program's version"
#endif

QString programCaption() {
    return QStringLiteral("Kobalog  V" KOBALOG_VERSION " beta");
}
