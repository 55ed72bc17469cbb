#include "reports/painter.h"

#include <cmath>

namespace reports {

Painter::~Painter() = default;

QList<RecordingPainter::Op> RecordingPainter::ops(Kind kind) const
{
    QList<Op> out;
    for (const Op& op : ops_)
        if (op.kind == kind)
            out.append(op);
    return out;
}

int toDrawingUnits(double value)
{
    constexpr double kLimit = 10000000.0;
    if (std::isnan(value))
        return 0;
    if (value > kLimit)
        return int(kLimit);
    if (value < -kLimit)
        return -int(kLimit);
    return int(std::trunc(value));
}

} // namespace reports
