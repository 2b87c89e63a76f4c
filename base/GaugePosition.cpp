#include "base/GaugePosition.h"

int GaugePosition(long long done, long long total, int minimum, int maximum) {
    if (total <= 0)
        total = 1;
    if (done < 0)
        done = 0;
    else if (done > total)
        done = total;
    const int range = maximum - minimum;
    // Kept in single precision, as the gauge keeps its position.
    float position = float(double(done) * range / double(total));
    if (position > float(range))
        position = float(range);
    return int(position + 0.5f);
}
