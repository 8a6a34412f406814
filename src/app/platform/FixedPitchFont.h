#pragma once

#include <QFont>

// Returns `named` when it draws every character with the same advance, else a fixed-pitch font of
// the same size that does: the system's fixed font, then the common monospaced families. A family
// missing on this desktop resolves to whatever fontconfig likes, which need not line up the
// columns of the Cabrillo text, the score report and the soapbox. What is measured is what the
// operator sees: fontconfig calls some monospaced fonts proportional (Noto Sans Mono).
QFont fixedPitchFont(const QFont& named);

// Returns true when "i" and "W" take the same width in the font, as the columns need.
bool drawsFixedPitch(const QFont& font);
