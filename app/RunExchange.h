#pragma once

#include <functional>

// Runs one device exchange that can last long (a slot erase takes up to 20 s) on a worker thread and waits
// for it in an event loop, so the windows go on painting and the progress window takes its posted texts.
// Input waits until the exchange is over: no second command can reach the device meanwhile. Returns the
// exchange's result code.
int RunExchange(const std::function<int()>& exchange);
