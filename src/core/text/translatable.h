#pragma once

// Marks a text of the core that the window shows translated: it expands to the text, and
// lupdate reads it where it stands (-tr-function-alias QT_TRANSLATE_NOOP+=KOBALOG_TRANSLATABLE),
// in the context the window translates it in.
#define KOBALOG_TRANSLATABLE(context, text) text

// A text that tells a count: the English text in its plural form with %n where the count
// stands, read by lupdate as a numerus text (-tr-function-alias
// QT_TRANSLATE_N_NOOP+=KOBALOG_TRANSLATABLE_COUNTED), so that each language has its own forms.
#define KOBALOG_TRANSLATABLE_COUNTED(context, text) text
