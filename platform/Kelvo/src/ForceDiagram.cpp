/*
 * Draws a frame model in elevation, using the x and z coordinates of the joints: the bare frame,
 * the loads of one case, or a force diagram of one result set. Each drawing method reads the model
 * through m_pFEM and draws nothing when it is null. The current layer is shared state, so a method
 * that switches to the text layer inside a loop switches back before drawing more lines. Elements
 * with a missing end joint are skipped, and printed numbers count from 1 while the model counts
 * from 0.
 */
#include <Kelvo/FEMManage.h>
#include <Kelvo/ForceDiagram.h>

#include <algorithm>
#include <cmath>

namespace {

// Layers of the diagram.
const char kLayerFrame[] = "FRAME";
const char kLayerLoad[] = "LOAD";
const char kLayerForce[] = "FORCE";
const char kLayerText[] = "TEXT";
constexpr long kColorFrame = 7, kColorLoad = 1, kColorForce = 5, kColorText = 3;

CString Value(double d)
{
	CString s;
	s.Format("%.3f", d);
	return s;
}

// A concentrated force f at p: its shaft from the tail, k drawing mm per kN,
// the head at p and the vertical value at the tail.
void ForceArrow(CDavaro& d, const CDPoint& p, const CVector& f, double k, BOOL bArrow, BOOL bText, double dFactor)
{
	// The tail lies against the direction of the force so that the arrow ends at p. A force of
	// -100 in z with k = 0.5 puts the tail 50 above p, and the arrow angle becomes -π/2, pointing
	// down. The y component is not drawn.
	const CDPoint tail(p.x - f.x * k, p.y - f.z * k);
	d.LineTo(tail, p);
	if (bArrow)
		d.Arrow(p, std::atan2(f.z, f.x));  // the drawing takes radians
	if (bText)
		d.TextOut(tail, Value(f.z * dFactor));
}

}  // namespace

void CForceDiagram::DrawFrameModel(BOOL bJoint, BOOL bNumber, BOOL bRestraint)
{
	if (!m_pFEM)
		return;
	SetLayer(kLayerFrame, kColorFrame);
	for (long e = 0; e < m_pFEM->GetElementSize(); ++e)
	{
		const CElement* pE = m_pFEM->GetElement((WORD)e);
		const CJoint* a = m_pFEM->GetJoint(pE->m_nJStt);
		const CJoint* b = m_pFEM->GetJoint(pE->m_nJEnd);
		if (!a || !b)
			continue;
		const CDPoint p = P(a->m_vPoint.x, a->m_vPoint.z), q = P(b->m_vPoint.x, b->m_vPoint.z);
		LineTo(p, q);
		if (bNumber)
		{
			SetLayer(kLayerText, kColorText);
			CString s;
			s.Format("%d", (int)e + 1);
			TextOut((p + q) * 0.5, s);
			SetLayer(kLayerFrame, kColorFrame);
		}
	}
	for (long j = 0; j < m_pFEM->GetJointSize(); ++j)
	{
		const CJoint* pJ = m_pFEM->GetJoint((WORD)j);
		const CDPoint p = P(pJ->m_vPoint.x, pJ->m_vPoint.z);
		if (bJoint)
			Circle(p, Always(m_dRofJoint));
		// Only joints held in the third direction get a support symbol. It is placed one joint
		// radius down, at the lower edge of the joint circle.
		if (bRestraint && pJ->m_nRestraint[2] == 1)
			Triangle(p.x, p.y - Always(m_dRofJoint), 0.0, pJ->IsFix() ? 1 : 0);
		if (bNumber)
		{
			CString s;
			s.Format("%d", (int)j + 1);
			TextOut(p.x, p.y + Always(2.0 * m_dRofJoint), s);
		}
	}
}

// Draws distributed and point loads on the elements and, if bJointLoad is set, the joint forces.
// dFactor scales both the drawn size and the printed values; the unnamed parameter is not used.
void CForceDiagram::DrawLoadCase(long nCase, BOOL bText, BOOL bArrow, double dScale, BOOL, double dFactor, BOOL bJointLoad)
{
	if (!m_pFEM)
		return;
	SetLayer(kLayerLoad, kColorLoad);
	const double k = dScale * 1000.0 * dFactor;  // drawing mm per kN/m, as the members are drawn
	for (long e = 0; e < m_pFEM->GetElementSize(); ++e)
	{
		const CElement* pE = m_pFEM->GetElement((WORD)e);
		const CLoadForce* lf = pE->GetLoadForce(nCase);
		const CJoint* a = m_pFEM->GetJoint(pE->m_nJStt);
		const CJoint* b = m_pFEM->GetJoint(pE->m_nJEnd);
		if (!lf || !a || !b)
			continue;
		const CVector d = b->m_vPoint - a->m_vPoint;
		const double L = d.GetLength();
		// Turns a load position into a drawing point. An absolute position is divided by the
		// member length, so 5 on a length of 20 gives 0.25, while a relative one is used directly.
		// A member of zero length puts absolute positions at its start.
		auto at = [&](double pos, int relative) {
			const double r = relative ? pos : (L > 0.0 ? pos / L : 0.0);
			const CVector v = a->m_vPoint + d * r;
			return P(v.x, v.z);
		};
		for (int i = 0; i < lf->GetTrapForceSize(); ++i)
		{
			const CLoadForceTrap* t = lf->GetTrapForce(i);
			const CDPoint p = at(t->m_dDistStt, t->m_nRelative), q = at(t->m_dDistEnd, t->m_nRelative);
			// The outline stands on the loaded side, its height the intensity.
			const CDPoint pt(p.x, p.y - t->m_vForceStt.z * k), qt(q.x, q.y - t->m_vForceEnd.z * k);
			LineTo(p, pt);
			LineTo(pt, qt);
			LineTo(qt, q);
			if (bArrow)
			{
				// A zero end, as in a triangular load, has no direction and gets no arrow.
				if (t->m_vForceStt.z != 0.0)
					Arrow(p, t->m_vForceStt.z < 0.0 ? -M_PI_2 : M_PI_2);
				if (t->m_vForceEnd.z != 0.0)
					Arrow(q, t->m_vForceEnd.z < 0.0 ? -M_PI_2 : M_PI_2);
			}
			if (bText)
				TextOut((pt + qt) * 0.5, Value(0.5 * (t->m_vForceStt.z + t->m_vForceEnd.z) * dFactor));
		}
		for (int i = 0; i < lf->GetPointForceSize(); ++i)
		{
			const CLoadForcePoint* pf = lf->GetPointForce(i);
			// A record holding only a moment has nothing to draw here.
			if (pf->m_vForce.IsZero())
				continue;
			ForceArrow(*this, at(pf->m_dDist, pf->m_nRelative), pf->m_vForce, k, bArrow, bText, dFactor);
		}
	}
	if (!bJointLoad)
		return;
	for (long j = 0; j < m_pFEM->GetJointSize(); ++j)
	{
		const CJoint* pJ = m_pFEM->GetJoint((WORD)j);
		const CLoadForceJoint* lf = pJ->GetLoadForce(nCase);
		if (!lf || lf->m_vForce.IsZero())
			continue;
		ForceArrow(*this, P(pJ->m_vPoint.x, pJ->m_vPoint.z), lf->m_vForce, k, bArrow, bText, dFactor);
	}
}

// Draws component nForce of result set nSet along each element. A first pass finds the peak value
// and the longest member, and a second draws, so that all members share one scale.
void CForceDiagram::DrawResultForce(long nSet, long nForce, double dScale, BOOL bText)
{
	if (!m_pFEM || nForce < 0 || nForce >= CResultForce::kForce)
		return;
	double extent = 0.0, peak = 0.0;
	for (long e = 0; e < m_pFEM->GetElementSize(); ++e)
	{
		const CElement* pE = m_pFEM->GetElement((WORD)e);
		const CResultForce* r = pE->GetResultForce(nSet);
		for (int p = 0; r && p < r->GetPointSize(); ++p)
			peak = std::max(peak, std::fabs(r->GetForce(p, nForce)));
		const CJoint* a = m_pFEM->GetJoint(pE->m_nJStt);
		const CJoint* b = m_pFEM->GetJoint(pE->m_nJEnd);
		if (a && b)
			extent = std::max(extent, (b->m_vPoint - a->m_vPoint).GetLength());
	}
	// Without a scale the largest value is drawn one member length high.
	const double k = dScale > 0.0 ? dScale * 1000.0 : (peak > 0.0 ? extent * 1000.0 / peak : 0.0);
	SetLayer(kLayerForce, kColorForce);
	for (long e = 0; e < m_pFEM->GetElementSize(); ++e)
	{
		const CElement* pE = m_pFEM->GetElement((WORD)e);
		const CResultForce* r = pE->GetResultForce(nSet);
		const CJoint* a = m_pFEM->GetJoint(pE->m_nJStt);
		const CJoint* b = m_pFEM->GetJoint(pE->m_nJEnd);
		if (!r || !a || !b || r->GetPointSize() == 0)
			continue;
		const CDPoint p0 = P(a->m_vPoint.x, a->m_vPoint.z), p1 = P(b->m_vPoint.x, b->m_vPoint.z);
		const CDPoint d = p1 - p0;
		const double len = std::hypot(d.x, d.y);
		if (len <= 0.0)
			continue;
		// Positive values drawn on the side of local 2 (up for a level member).
		CDPoint n(-d.y / len, d.x / len);
		// The normal is turned to point up, or to +x for a vertical member, so the side does not
		// depend on which end comes first. A member running right to left starts with (0, -1) and
		// is flipped to (0, 1).
		if (n.y < 0.0 || (n.y == 0.0 && n.x < 0.0))
			n = CDPoint(-n.x, -n.y);
		// Starting on the member axis makes the first line rise to the first value; the line after
		// the loop returns to the far end and closes the shape.
		CDPoint prev = p0;
		for (int p = 0; p < r->GetPointSize(); ++p)
		{
			const CDPoint base = p0 + d * r->GetRatio(p);
			const CDPoint top = base + n * (r->GetForce(p, nForce) * k);
			LineTo(prev, top);
			prev = top;
			// Only the first and last stations are labelled.
			if (bText && (p == 0 || p + 1 == r->GetPointSize()))
			{
				SetLayer(kLayerText, kColorText);
				TextOut(top, Value(r->GetForce(p, nForce)));
				SetLayer(kLayerForce, kColorForce);
			}
		}
		LineTo(prev, p1);
	}
	if (!bText)
		return;
	SetLayer(kLayerText, kColorText);
	for (long j = 0; j < m_pFEM->GetJointSize(); ++j)
	{
		const CJoint* pJ = m_pFEM->GetJoint((WORD)j);
		const CResultForce* r = pJ->GetResultForce(nSet);
		// Prints the vertical force stored for each restrained joint, whichever component the
		// diagram shows.
		if (r && pJ->IsRestraintJoint())
			TextOut(P(pJ->m_vPoint.x, pJ->m_vPoint.z) - CDPoint(0.0, Always(3.0 * m_dRofJoint)), Value(r->m_vForce.z));
	}
}
