#pragma once

#include "sheet/entry_rules.h"

class QKeyEvent;

// Returns the key press as the core's key rules read it.
kobalog::TypedKey typedKeyOf(const QKeyEvent& event);
