#include "bake/RowCrossing.h"

namespace cloudlib {
namespace {

// Edge function of the directed edge p0->p1 at q; a point on the edge is pushed by (e, e^2) to decide.
bool InsideEdge(double p0u, double p0v, double p1u, double p1v, double qu, double qv) {
    const double eu = p1u - p0u, ev = p1v - p0v;
    const double w = eu * (qv - p0v) - ev * (qu - p0u);
    if (w != 0.0) return w > 0.0;
    return ev != 0.0 ? ev < 0.0 : eu > 0.0;
}

}  // namespace

// Float corners become doubles: the edge functions' products are then exact, so the sign never lies.
bool CrossLine(const glm::vec3 (&t)[3], const LineAxes& ax, double qu, double qv, Crossing& out) {
    double pu[3], pv[3];
    for (int i = 0; i < 3; ++i) pu[i] = t[i][ax.u], pv[i] = t[i][ax.v];
    const double area = (pu[1] - pu[0]) * (pv[2] - pv[0]) - (pv[1] - pv[0]) * (pu[2] - pu[0]);
    if (area == 0.0) return false;
    const int order[3] = {0, area > 0 ? 1 : 2, area > 0 ? 2 : 1};  // counter-clockwise in (u, v)
    double w[3];
    for (int e = 0; e < 3; ++e) {
        const int i = order[e], j = order[(e + 1) % 3];
        if (!InsideEdge(pu[i], pv[i], pu[j], pv[j], qu, qv)) return false;
        w[(e + 2) % 3] = (pu[j] - pu[i]) * (qv - pv[i]) - (pv[j] - pv[i]) * (qu - pu[i]);
    }
    const double total = w[0] + w[1] + w[2];
    double along = 0.0;
    for (int e = 0; e < 3; ++e) along += (total != 0.0 ? w[e] / total : 1.0 / 3.0) * t[order[e]][ax.a];
    out = {float(along), area > 0 ? -1 : 1};
    return true;
}

}  // namespace cloudlib
