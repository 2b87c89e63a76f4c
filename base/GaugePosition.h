#pragma once

// The gauge's progress for done of total bytes: done is clamped to 0..total (a total of 0 or less counts as
// 1), scaled to the gauge's range and rounded half up, so 1 of 3 gives 33 and 2 of 3 gives 67 on 0..100.
int GaugePosition(long long done, long long total, int minimum, int maximum);
