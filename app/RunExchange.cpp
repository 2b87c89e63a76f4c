/*
 * Waits for a worker thread in an event loop; join() precedes the reading of the result.
 */
#include "app/RunExchange.h"

#include <QEventLoop>
#include <thread>

int RunExchange(const std::function<int()>& exchange) {
    QEventLoop loop;
    int result = 0;
    std::thread worker([&] {
        result = exchange();
        // Queued, so a quit sent before exec() starts still ends the loop.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    return result;
}
