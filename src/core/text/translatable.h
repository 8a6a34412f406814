#pragma once

// Marks a text of the core that the window shows translated: it expands to the text, and
// lupdate reads it where it stands (-tr-function-alias QT_TRANSLATE_NOOP+=KOBALOG_TRANSLATABLE),
// in the context the window translates it in.
#define KOBALOG_TRANSLATABLE(context, text) text
