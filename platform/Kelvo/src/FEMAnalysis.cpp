#include <Kelvo/FEMAnalysis.h>
#include <Kelvo/FEMManage.h>
#include <mfc/Formatted.h>

#include "core/FrameCore.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using namespace KelvoCore;

Vec3 V(const CVector& v) { return Vec3{v.x, v.y, v.z}; }

// Max and min of every response of one result set; a static case has max = min.
struct Bounds
{
	std::vector<double> jmax, jmin, emax, emin;

	void Zero(size_t nj, size_t ne)
	{
		jmax.assign(nj, 0.0);
		jmin.assign(nj, 0.0);
		emax.assign(ne, 0.0);
		emin.assign(ne, 0.0);
	}
	// The two steps below run over n values: h and l are the bounds, a and b
	// a member's max and min.
	// h += max(f * a, f * b) and l += min(f * a, f * b), value by value.
	static void AddScaled(double* __restrict h, double* __restrict l, const double* __restrict a,
	                      const double* __restrict b, size_t n, double f)
	{
		size_t i = 0;
#if defined(__SSE2__)
		// Two values at a time; max_pd(y, x) is std::max(x, y) and min_pd(y,
		// x) is std::min(x, y), signed zeros and not-a-number included.
		const __m128d vf = _mm_set1_pd(f);
		for (; i + 2 <= n; i += 2)
		{
			const __m128d x = _mm_mul_pd(vf, _mm_loadu_pd(a + i)), y = _mm_mul_pd(vf, _mm_loadu_pd(b + i));
			_mm_storeu_pd(h + i, _mm_add_pd(_mm_loadu_pd(h + i), _mm_max_pd(y, x)));
			_mm_storeu_pd(l + i, _mm_add_pd(_mm_loadu_pd(l + i), _mm_min_pd(y, x)));
		}
#endif
		for (; i < n; ++i)
		{
			const double x = f * a[i], y = f * b[i];
			h[i] += std::max(x, y);
			l[i] += std::min(x, y);
		}
	}
	// The envelope of the bounds and max(f * a, f * b) .. min(f * a, f * b);
	// the first member sets them.
	static void EnvScaled(double* __restrict h, double* __restrict l, const double* __restrict a,
	                      const double* __restrict b, size_t n, double f, bool first)
	{
		size_t i = 0;
#if defined(__SSE2__)
		const __m128d vf = _mm_set1_pd(f);
		if (first)
			for (; i + 2 <= n; i += 2)
			{
				const __m128d x = _mm_mul_pd(vf, _mm_loadu_pd(a + i)), y = _mm_mul_pd(vf, _mm_loadu_pd(b + i));
				_mm_storeu_pd(h + i, _mm_max_pd(y, x));
				_mm_storeu_pd(l + i, _mm_min_pd(y, x));
			}
		else
			for (; i + 2 <= n; i += 2)
			{
				const __m128d x = _mm_mul_pd(vf, _mm_loadu_pd(a + i)), y = _mm_mul_pd(vf, _mm_loadu_pd(b + i));
				// std::max(h, std::max(x, y)): max_pd(max, h).
				_mm_storeu_pd(h + i, _mm_max_pd(_mm_max_pd(y, x), _mm_loadu_pd(h + i)));
				_mm_storeu_pd(l + i, _mm_min_pd(_mm_min_pd(y, x), _mm_loadu_pd(l + i)));
			}
#endif
		for (; i < n; ++i)
		{
			const double x = f * a[i], y = f * b[i];
			h[i] = first ? std::max(x, y) : std::max(h[i], std::max(x, y));
			l[i] = first ? std::min(x, y) : std::min(l[i], std::min(x, y));
		}
	}
	// Another set of bounds, or one result read as max = min, seen without
	// a copy of its values.
	struct View
	{
		const std::vector<double>*jmax, *jmin, *emax, *emin;
	};
	View AsView() const { return {&jmax, &jmin, &emax, &emin}; }
	static View Static(const Result& r) { return {&r.joint, &r.joint, &r.elem, &r.elem}; }

	void Add(const View& m, double f)
	{
		AddScaled(jmax.data(), jmin.data(), m.jmax->data(), m.jmin->data(), jmax.size(), f);
		AddScaled(emax.data(), emin.data(), m.emax->data(), m.emin->data(), emax.size(), f);
	}
	void Env(const View& m, double f, bool first)
	{
		EnvScaled(jmax.data(), jmin.data(), m.jmax->data(), m.jmin->data(), jmax.size(), f, first);
		EnvScaled(emax.data(), emin.data(), m.emax->data(), m.emin->data(), emax.size(), f, first);
	}
};

void WriteSet(CFEMManage& fem, long nSet, const std::vector<double>& joint, const std::vector<double>& elem)
{
	for (long j = 0; j < fem.GetJointSize(); ++j)
	{
		CResultForce* r = fem.GetJoint((WORD)j)->MakeResultForce(nSet);
		const double* v = &joint[(size_t)j * kJointValues];
		r->m_vDisp = CVector(v[0], v[1], v[2]);
		r->m_vRot = CVector(v[3], v[4], v[5]);
		r->m_vForce = CVector(v[6], v[7], v[8]);
		r->m_vMoment = CVector(v[9], v[10], v[11]);
	}
	for (long e = 0; e < fem.GetElementSize(); ++e)
	{
		CResultForce* r = fem.GetElement((WORD)e)->MakeResultForce(nSet);
		const double* v = &elem[(size_t)e * kElemValues];
		r->m_nPoint = kStations;
		for (int p = 0; p < kStations; ++p)
		{
			r->m_dRatio[p] = kStationRatio[p];
			for (int k = 0; k < kForces; ++k)
				r->m_dForce[p][k] = v[p * kForces + k];
		}
	}
}

}  // namespace

CFEMAnalysis::CFEMAnalysis(void*, CFEMManage* pFEM) : m_pFEM(pFEM) {}
CFEMAnalysis::~CFEMAnalysis() = default;

long CFEMAnalysis::RunFemAnalysisOnASolver(long)
{
	m_szError = "";
	if (!m_pFEM)
	{
		m_szError = "No model";
		return 0;
	}
	CFEMManage& fem = *m_pFEM;
	auto fail = [this, &fem](const CString& text) {
		fem.RemoveResultData();
		m_szError = text;
		return 0L;
	};
	// A second run starts from the model's own cases.
	fem.RemoveResultData();
	const long nKeep = fem.GetLoadCaseSizeOutOfResult();
	while (fem.m_szLCName.GetSize() > nKeep)
		fem.m_szLCName.RemoveAt(fem.m_szLCName.GetSize() - 1);
	fem.m_nLoadCaseResult = 0;
	const long nCase = fem.GetLoadCaseSize();
	const long nj = fem.GetJointSize(), ne = fem.GetElementSize();

	Model cm;
	cm.joints.resize(nj);
	for (long j = 0; j < nj; ++j)
	{
		const CJoint* p = fem.GetJoint((WORD)j);
		cm.joints[j].pos = V(p->m_vPoint);
		for (int k = 0; k < 6; ++k)
			cm.joints[j].restraint[k] = p->m_nRestraint[k] == 1;
		cm.joints[j].angleDeg = p->m_dAngle;
	}
	std::vector<double> length(ne, 0.0);
	cm.elems.resize(ne);
	for (long e = 0; e < ne; ++e)
	{
		const CElement* p = fem.GetElement((WORD)e);
		Element& el = cm.elems[e];
		el.i = p->m_nJStt;
		el.j = p->m_nJEnd;
		if (el.i >= nj || el.j >= nj)
			return fail(AfxFormatted("Element %d: its joints are missing", (int)e));
		const CVector d = fem.GetJoint(p->m_nJEnd)->m_vPoint - fem.GetJoint(p->m_nJStt)->m_vPoint;
		length[e] = d.GetLength();
		const CFrameSection* s = fem.GetFrameSection(p->m_szFrameSectionName);
		CString text;
		if (!s)
		{
			text.Format("Element %d: section \"%s\" not found", (int)e, p->m_szFrameSectionName);
			return fail(text);
		}
		const CFrameSection* si = s;
		const CFrameSection* sj = s;
		if (s->m_nShape == SECTION_TAPER)
		{
			si = fem.GetFrameSection(s->m_szSectionI);
			sj = fem.GetFrameSection(s->m_szSectionJ);
			if (!si || !sj)
			{
				text.Format("Element %d: an end section of \"%s\" not found", (int)e, s->m_szName);
				return fail(text);
			}
			el.tapered = true;
			el.n33 = (int)std::clamp(s->m_nEIVar33, 1L, 3L);
			el.n22 = (int)std::clamp(s->m_nEIVar22, 1L, 3L);
		}
		const CMaterial* m = fem.GetMaterial(si->m_szMaterial);
		if (!m)
		{
			text.Format("Element %d: material \"%s\" not found", (int)e, si->m_szMaterial);
			return fail(text);
		}
		el.E = m->m_dE;
		el.G = m->GetG();
		el.secI = Section{si->m_dA, si->m_dI33, si->m_dI22, si->m_dK};
		el.secJ = Section{sj->m_dA, sj->m_dI33, sj->m_dI22, sj->m_dK};
		if (s->m_nShape == SECTION_TAPER_RECTANGLE)
		{
			CFrameSection::Rectangle(s->m_dDepthJ, s->m_dWidthJ, el.secJ.A, el.secJ.I33, el.secJ.I22, el.secJ.K);
			el.tapered = true;
			el.n33 = 3;
			el.n22 = 1;
		}
	}
	for (long c = 0; c < fem.GetConstraintSize(); ++c)
	{
		const CConstraint* p = fem.GetConstraint(c);
		for (size_t k = 1; k < p->m_nJoint.size(); ++k)
		{
			Equal q;
			q.master = (int)p->m_nJoint[0] - 1;
			q.slave = (int)p->m_nJoint[k] - 1;
			for (int d = 0; d < 6; ++d)
				q.dof[d] = p->m_nDof[d] != 0;
			cm.equals.push_back(q);
		}
	}

	std::vector<LoadCase> cases(nCase);
	for (long c = 0; c < nCase; ++c)
	{
		LoadCase& lc = cases[c];
		std::map<int, Settlement> settle;
		for (long e = 0; e < ne; ++e)
		{
			const CLoadForce* lf = fem.GetElement((WORD)e)->GetLoadForce(c);
			if (!lf)
				continue;
			const double L = length[e];
			for (int i = 0; i < lf->GetTrapForceSize(); ++i)
			{
				const CLoadForceTrap* t = lf->GetTrapForce(i);
				if (!t->m_bApply)
					continue;
				double a = t->m_nRelative ? t->m_dDistStt * L : t->m_dDistStt;
				double b = t->m_nRelative ? t->m_dDistEnd * L : t->m_dDistEnd;
				DistLoad d{(int)e, a, b, V(t->m_vForceStt), V(t->m_vForceEnd), V(t->m_vMomentStt), V(t->m_vMomentEnd)};
				if (b < a)
				{
					std::swap(d.a, d.b);
					std::swap(d.fa, d.fb);
					std::swap(d.ma, d.mb);
				}
				d.a = std::clamp(d.a, 0.0, L);
				d.b = std::clamp(d.b, 0.0, L);
				lc.dists.push_back(d);
			}
			for (int i = 0; i < lf->GetPointForceSize(); ++i)
			{
				const CLoadForcePoint* p = lf->GetPointForce(i);
				if (!p->m_bApply)
					continue;
				const double a = std::clamp(p->m_nRelative ? p->m_dDist * L : p->m_dDist, 0.0, L);
				lc.points.push_back({(int)e, a, V(p->m_vForce), V(p->m_vMoment)});
			}
			for (int i = 0; i < lf->GetDisplaceForceSize(); ++i)
			{
				const CLoadForcePoint* p = lf->GetDisplaceForce(i);
				if (!p->m_bApply)
					continue;
				const double r = p->m_nRelative ? p->m_dDist : (L > 0.0 ? p->m_dDist / L : 0.0);
				const CElement* pe = fem.GetElement((WORD)e);
				const int joint = r < 0.5 ? pe->m_nJStt : pe->m_nJEnd;
				// Two elements at one support both name it: applied once.
				settle[joint] = Settlement{joint, V(p->m_vForce), V(p->m_vMoment)};
			}
		}
		for (auto& [j, s] : settle)
			lc.settlements.push_back(s);
		for (long j = 0; j < nj; ++j)
		{
			const CLoadForceJoint* lf = fem.GetJoint((WORD)j)->GetLoadForce(c);
			if (lf && lf->m_bApply && !lf->IsEmpty())
				lc.joints.push_back({(int)j, V(lf->m_vForce), V(lf->m_vMoment)});
		}
	}

	// Held only until the envelopes are taken: the factor and the element
	// data go before the combinations and the results are written.
	auto held = std::make_unique<Solver>(cm);
	Solver& solver = *held;
	solver.SetThreads(m_nThreads);
	solver.SetExhaustiveSearch(m_bExhaustive);
	std::string err;
	if (!solver.Prepare(err))
		return fail(CString(err));
	std::vector<Result> res;
	if (!solver.Solve(cases, res, err))
		return fail(CString(err));

	// Moving loads named by the combinations.
	const long nCombo = fem.GetComboSize();
	std::vector<Lane> lanes;
	std::vector<Vehicle> vehicles;
	std::vector<LaneJob> jobs;
	std::map<std::pair<std::string, std::string>, int> jobOf;  // (lane, class) -> job
	std::map<std::string, int> laneOf, vehicleOf;
	for (long k = 0; k < nCombo; ++k)
	{
		const CCombo* cb = fem.GetCombo(k);
		for (const CCombo::Member& m : cb->m_Member)
		{
			if (m.m_nKind != COMBO_MEMBER_MOVING)
				continue;
			const CMovingLoad* ml = fem.GetMovingLoad(m.m_szName);
			CString text;
			if (!ml)
				return fail(AfxFormatted("Combination \"%s\": moving load \"%s\" not found", cb->m_szName, m.m_szName));
			for (const CMovingLoad::Assign& a : ml->m_Assign)
			{
				const std::string ln(a.m_szLane.GetString()), cn(a.m_szClass.GetString());
				if (jobOf.count({ln, cn}))
					continue;
				if (!laneOf.count(ln))
				{
					const CLane* lane = fem.GetLane(a.m_szLane);
					if (!lane)
						return fail(AfxFormatted("Moving load \"%s\": lane \"%s\" not found",
						                         ml->m_szName, a.m_szLane));
					Lane cl;
					for (long el : lane->m_nElement)
					{
						if (el < 0 || el >= ne)
							return fail(AfxFormatted("Lane \"%s\": element %d not found", lane->m_szName, (int)el + 1));
						cl.elems.push_back((int)el);
					}
					laneOf[ln] = (int)lanes.size();
					lanes.push_back(cl);
				}
				const CVehicleClass* vc = fem.GetVehicleClass(a.m_szClass);
				if (!vc)
					return fail(AfxFormatted("Moving load \"%s\": vehicle class \"%s\" not found",
					                         ml->m_szName, a.m_szClass));
				LaneJob job;
				job.lane = laneOf[ln];
				for (const CString& vn : vc->m_szVehicle)
				{
					const std::string key(vn.GetString());
					if (!vehicleOf.count(key))
					{
						const CVehicle* v = fem.GetVehicle(vn);
						if (!v)
							return fail(AfxFormatted("Vehicle class \"%s\": vehicle \"%s\" not found",
							                         vc->m_szName, vn));
						Vehicle cv;
						cv.laneLoad = v->m_bLaneLoad != 0;
						cv.w = v->m_dUniform;
						cv.pm = v->m_dPm;
						cv.ps = v->m_dPs;
						for (size_t i = 0; i < v->m_Axle.size(); ++i)
						{
							const CVehicle::Axle& ax = v->m_Axle[i];
							Vehicle::Item it;
							it.load = ax.m_dLoad;
							it.gap = i == 0 ? 0.0 : ax.m_dSpace;
							it.gapMax = i > 0 && ax.m_dSpace2 > ax.m_dSpace ? ax.m_dSpace2 : 0.0;
							it.uniform = i > 0 && v->m_Axle[i - 1].m_dLoad == 0.0;
							if (it.uniform)
								it.gapMax = 0.0;
							cv.items.push_back(it);
						}
						vehicleOf[key] = (int)vehicles.size();
						vehicles.push_back(cv);
					}
					job.vehicles.push_back(vehicleOf[key]);
				}
				jobOf[{ln, cn}] = (int)jobs.size();
				jobs.push_back(job);
			}
		}
	}
	std::vector<Envelope> env;
	if (!jobs.empty() && !solver.Envelopes(lanes, vehicles, jobs, env, err))
		return fail(CString(err));
	const Solver::Timing timing = solver.GetTiming();
	held.reset();
	std::vector<LoadCase>().swap(cases);

	const size_t nJV = (size_t)nj * kJointValues, nEV = (size_t)ne * kElemValues;
	std::vector<Bounds> combo(nCombo);
	// The sum of a moving load's envelopes, used by one member at a time
	// (a member that names a combination uses none).
	Bounds moving;
	std::vector<int> state(nCombo, 0);
	CString error;
	// Evaluated on demand so that a combination may name one defined later;
	// a combination that names itself through others is refused.
	std::function<bool(long)> eval = [&](long k) -> bool {
		if (state[k] == 2)
			return true;
		const CCombo* cb = fem.GetCombo(k);
		if (state[k] == 1)
		{
			error.Format("Combination \"%s\" contains itself", cb->m_szName);
			return false;
		}
		state[k] = 1;
		Bounds& out = combo[k];
		out.Zero(nJV, nEV);
		bool first = true;
		for (const CCombo::Member& m : cb->m_Member)
		{
			// A case or a combination is read where it is; a moving load's
			// envelopes are summed first.
			Bounds::View member{};
			if (m.m_nKind == COMBO_MEMBER_CASE)
			{
				const long c = fem.GetLoadCaseIndex(m.m_szName);
				if (c < 0 || c >= nCase)
				{
					error.Format("Combination \"%s\": load case \"%s\" not found", cb->m_szName, m.m_szName);
					return false;
				}
				member = Bounds::Static(res[c]);
			}
			else if (m.m_nKind == COMBO_MEMBER_COMBO)
			{
				long idx = -1;
				for (long q = 0; q < nCombo; ++q)
					if (fem.GetCombo(q)->m_szName == m.m_szName)
						idx = q;
				if (idx < 0)
				{
					error.Format("Combination \"%s\": combination \"%s\" not found", cb->m_szName, m.m_szName);
					return false;
				}
				if (!eval(idx))
					return false;
				member = combo[idx].AsView();
			}
			else
			{
				const CMovingLoad* ml = fem.GetMovingLoad(m.m_szName);
				moving.Zero(nJV, nEV);
				for (const CMovingLoad::Assign& a : ml->m_Assign)
				{
					const Envelope& en = env[jobOf[{std::string(a.m_szLane.GetString()), std::string(a.m_szClass.GetString())}]];
					moving.Add({&en.max.joint, &en.min.joint, &en.max.elem, &en.min.elem}, a.GetScale());
				}
				member = moving.AsView();
			}
			if (cb->IsAdd())
				out.Add(member, m.m_dFactor);
			else
				out.Env(member, m.m_dFactor, first);
			first = false;
		}
		state[k] = 2;
		return true;
	};
	for (long k = 0; k < nCombo; ++k)
		if (!eval(k))
			return fail(error);

	for (long c = 0; c < nCase; ++c)
		WriteSet(fem, c, res[c].joint, res[c].elem);
	for (long k = 0; k < nCombo; ++k)
	{
		WriteSet(fem, nCase + 2 * k, combo[k].jmax, combo[k].emax);
		WriteSet(fem, nCase + 2 * k + 1, combo[k].jmin, combo[k].emin);
		fem.m_szLCName.Add(fem.GetCombo(k)->m_szName + " MAX");
		fem.m_szLCName.Add(fem.GetCombo(k)->m_szName + " MIN");
	}
	fem.m_nLoadCaseResult = 2 * nCombo;
	fem.SetOutputLoaded(TRUE);
	const Solver::Timing& t = timing;
	m_dTimeAssemble = t.assemble;
	m_dTimeFactorise = t.factorise;
	m_dTimeSolve = t.solve;
	m_dTimeEnvelope = t.envelope;
	m_dCpuEnvelope = t.envelopeCpu;
	return 1;
}
