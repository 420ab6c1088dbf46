#pragma once

#include <QByteArrayView>
#include <functional>

namespace zel::fuzz {

// Hands every line of `bytes` to `onLine`, as the file jobs read a file.
void forEachLine(QByteArrayView bytes, const std::function<void(QByteArrayView)> &onLine);

// Stops the run, naming the property that failed, when `condition` is false.
void require(bool condition, const char *property);

} // namespace zel::fuzz
