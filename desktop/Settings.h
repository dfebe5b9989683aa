#pragma once

#include <QVariant>

namespace tinctara {

// What the program remembers between runs, under the key in ~/.config/tinctara/tinctara.conf.
QVariant StoredSetting(const char *key);
void StoreSetting(const char *key, const QVariant &value);

} // namespace tinctara
