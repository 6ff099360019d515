// Four settings the ticket derives from the store: the print-sheet
// orientation (item 117), the folding (123), the binding edge of the media
// (124) and the punch side (119). Each writes its result into `value` (or
// leaves it unchanged where no rule applies) and answers a status word:
// 0, 2 when the Z-fold rule decided, 8 for a punch side taken from the
// binding edge, 10 for a proxy whose state word says so, 12 for a Z-fold
// left to the printer; with its lowest bit set when the source setting is
// pending in the store's open transaction. The ticket passes an empty key
// and uses only the value; flag 1 leaves the Z-fold rule out.
#pragma once

#include <string>

int MapOrientationSetting(int& value, const std::string& key, int flag);
int MapFoldingSetting(int& value, const std::string& key, int flag);
int MapBindingEdgeSetting(int& value, const std::string& key, int flag);
int MapPunchholeSetting(int& value, const std::string& key, int flag);
