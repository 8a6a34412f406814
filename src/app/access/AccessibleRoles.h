#pragma once

// Tells Qt's accessibility how to present the window's own kinds of controls, where Qt's
// defaults would mislead a screen reader. Safe to call more than once.
void installAccessibleRoles();
