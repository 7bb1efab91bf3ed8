#include "range/trace_steps.h"

namespace pimo {

bool admitTracedShot(Canon& /*canon*/)
{
    return true;
}

std::int16_t loadTraceDot(Canon& /*canon*/)
{
    return 0;
}

void endTracedShot(Canon& /*canon*/) {}

}  // namespace pimo
