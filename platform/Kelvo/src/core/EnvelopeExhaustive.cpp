// The exhaustive moving-load search: every placement evaluated for every
// response.  The program runs the pruned search; this one is the reference
// it is checked and timed against.
#include "VehiclePlan.h"

#include <algorithm>
#include <cmath>

namespace KelvoCore {

// The lane load on every response of the block (point by point lines il):
// w on the adverse parts of each line, the concentrated load at its extreme.
static void ExhaustiveLaneLoad(const Vehicle& veh, const std::vector<double>& sv, const InfluenceBlock& blk,
                               std::vector<double>& mx, std::vector<double>& mn)
{
	const int bs = blk.rows, nv = (int)sv.size();
	const double* il = blk.il;
	for (int r = 0; r < bs; ++r)
	{
		double pos = 0.0, neg = 0.0, top = 0.0, bot = 0.0;
		for (int i = 0; i < nv; ++i)
		{
			const double y = il[(size_t)i * bs + r];
			top = std::max(top, y);
			bot = std::min(bot, y);
			if (i + 1 == nv)
				break;
			const double z = il[(size_t)(i + 1) * bs + r];
			const double h = sv[i + 1] - sv[i];
			if (y >= 0.0 && z >= 0.0)
				pos += 0.5 * h * (y + z);
			else if (y <= 0.0 && z <= 0.0)
				neg += 0.5 * h * (y + z);
			else
			{
				const double ay = std::fabs(y), az = std::fabs(z);
				const double hy = h * ay / (ay + az), hz = h - hy;
				if (y > 0.0)
				{
					pos += 0.5 * hy * y;
					neg += 0.5 * hz * z;
				}
				else
				{
					neg += 0.5 * hy * y;
					pos += 0.5 * hz * z;
				}
			}
		}
		const double p = blk.shear[r] ? veh.ps : veh.pm;
		mx[r] = std::max(mx[r], veh.w * pos + p * top);
		mn[r] = std::min(mn[r], veh.w * neg + p * bot);
	}
}

void LaneSearch::Exhaustive(const InfluenceBlock& blk, const std::vector<const std::vector<int>*>& jobs,
                            std::vector<std::vector<double>>& mxs, std::vector<std::vector<double>>& mns,
                            Scratch& w) const
{
	const int bs = blk.rows;
	const double* il = blk.il;
	const double* pre = blk.pre;
	const std::vector<double>& sv = m_s;
	std::vector<double>& val = w.val;
	std::vector<double>& wlo = w.wlo;
	std::vector<double>& whi = w.whi;
	std::vector<std::vector<double>>& tmax = w.tmax;
	std::vector<std::vector<double>>& tmin = w.tmin;
	mxs.resize(jobs.size());
	mns.resize(jobs.size());
	for (size_t q = 0; q < jobs.size(); ++q)
	{
		std::vector<double>& mx = mxs[q];
		std::vector<double>& mn = mns[q];
		mx.assign(bs, 0.0);
		mn.assign(bs, 0.0);
		for (int vIndex : *jobs[q])
		{
			const Vehicle& veh = m_vehicles[vIndex];
			if (veh.laneLoad)
			{
				ExhaustiveLaneLoad(veh, sv, blk, mx, mn);
				continue;
			}
			val.resize(bs);
			auto sum = [&](const std::vector<Term>& terms, double* out) {
				if (terms.empty())
				{
					std::fill(out, out + bs, 0.0);
					return;
				}
				for (size_t i = 0; i < terms.size(); ++i)
				{
					const Term& t = terms[i];
					const double* row = t.pre ? &pre[(size_t)t.row * bs] : &il[(size_t)t.row * bs];
					const double wt = t.w;
					if (i == 0)
						for (int r = 0; r < bs; ++r)
							out[r] = wt * row[r];
					else
						for (int r = 0; r < bs; ++r)
							out[r] += wt * row[r];
				}
			};
			for (const PlanPart& part : m_plans[vIndex]->parts)
			{
				// Range tables of the rear group's values: level k holds the
				// extremes of 2^k neighbouring break points.
				const int m = (int)part.rear.size();
				int levels = 0;
				while ((1 << levels) <= m)
					++levels;
				if ((int)tmax.size() < levels)
				{
					tmax.resize(levels);
					tmin.resize(levels);
				}
				if (m > 0)
				{
					tmax[0].resize((size_t)m * bs);
					for (int i = 0; i < m; ++i)
						sum(part.rear[i], &tmax[0][(size_t)i * bs]);
					tmin[0] = tmax[0];
					for (int k = 1; k < levels; ++k)
					{
						const int cnt = m - (1 << k) + 1, half = 1 << (k - 1);
						tmax[k].resize((size_t)cnt * bs);
						tmin[k].resize((size_t)cnt * bs);
						for (int i = 0; i < cnt; ++i)
						{
							const double* a = &tmax[k - 1][(size_t)i * bs];
							const double* b = &tmax[k - 1][(size_t)(i + half) * bs];
							const double* c = &tmin[k - 1][(size_t)i * bs];
							const double* d = &tmin[k - 1][(size_t)(i + half) * bs];
							double* x = &tmax[k][(size_t)i * bs];
							double* y = &tmin[k][(size_t)i * bs];
							for (int r = 0; r < bs; ++r)
							{
								x[r] = std::max(a[r], b[r]);
								y[r] = std::min(c[r], d[r]);
							}
						}
					}
				}
				wlo.resize(bs);
				whi.resize(bs);
				for (const Placement& pl : part.placements)
				{
					sum(pl.terms, val.data());
					if (!pl.window)
					{
						for (int r = 0; r < bs; ++r)
						{
							mx[r] = std::max(mx[r], val[r]);
							mn[r] = std::min(mn[r], val[r]);
						}
						continue;
					}
					sum(pl.lo, wlo.data());
					sum(pl.hi, whi.data());
					const double *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
					if (pl.first <= pl.last)
					{
						int k = 0;
						while ((2 << k) <= pl.last - pl.first + 1)
							++k;
						const int second = pl.last - (1 << k) + 1;
						a = &tmax[k][(size_t)pl.first * bs];
						b = &tmax[k][(size_t)second * bs];
						c = &tmin[k][(size_t)pl.first * bs];
						d = &tmin[k][(size_t)second * bs];
					}
					for (int r = 0; r < bs; ++r)
					{
						double hiv = std::max(wlo[r], whi[r]), lov = std::min(wlo[r], whi[r]);
						if (a)
						{
							hiv = std::max(hiv, std::max(a[r], b[r]));
							lov = std::min(lov, std::min(c[r], d[r]));
						}
						mx[r] = std::max(mx[r], val[r] + hiv);
						mn[r] = std::min(mn[r], val[r] + lov);
					}
				}
			}
		}
	}
}

}  // namespace KelvoCore
