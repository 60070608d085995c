/*
 * Paints a frame model through a QPainter: members, deformed shape, force diagrams or colour
 * bands, supports, reactions and numbers, switched mostly by numbered flags. ChangeFEM and
 * SetViewAxis recompute the projected bounds of the joints, and Paint fits the picture to those
 * stored bounds, so joints changed later are not refitted until one of the two runs again. Every
 * layer in Paint goes through the same projection and scale, which keeps them aligned. ChangeFEM
 * keeps the pointer it is given and Paint reads the model through it, so the model must stay alive
 * while it is set here.
 */
#include <KelvoView/FEMDraw.h>

#include <DavaroView/DavaroView.h>
#include <Kelvo/FEMManage.h>

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// Screen sizes in pixels.
constexpr double kMarginShare = 0.08;    // of the view on each side
constexpr double kDiagramShare = 0.08;   // largest force drawn this share of the view height
constexpr double kJointPixels = 10.0;    // joint dot of size 1.0
constexpr double kRestraintPixels = 8.0; // support mark of scale 1.0

// A COLORREF holds red in its lowest byte, the reverse of Qt's packed colour, so the bytes are
// split by hand: RGB(255, 128, 0) is 0x0080FF and gives red 255, green 128, blue 0.
QColor ToQColor(COLORREF c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Divides by the power of ten before printing three decimals: 12345 with pow10 = 3 reads "12.345".
QString Value(double d, int pow10)
{
	const double s = std::pow(10.0, pow10);
	return QString::number(d / s, 'f', 3);
}

}  // namespace

COLORREF CFEMDraw::GetContourColor(int nBand)
{
	// Blue through cyan, green and yellow to red.
	static const COLORREF kBands[kContourBands] = {RGB(0, 0, 255),   RGB(0, 128, 255), RGB(0, 200, 200), RGB(0, 180, 0),
	                                               RGB(150, 210, 0), RGB(255, 220, 0), RGB(255, 128, 0), RGB(255, 0, 0)};
	// Band numbers outside the table take the colour of the nearer end, so -1 is blue.
	return kBands[std::clamp(nBand, 0, kContourBands - 1)];
}

CFEMDraw::CFEMDraw()
{
	// Flag 1 gates the member and joint layer in Paint, so a new object shows the model without
	// any SetFlag call.
	m_bFlag[1] = TRUE;
}

void CFEMDraw::ChangeFEM(CFEMManage* pFEM)
{
	m_pFEM = pFEM;
	// The selection holds element indices of the previous model; kept, they would highlight
	// unrelated members of the new one.
	m_arrSelectedElement.RemoveAll();
	m_dPickValue = 0.0;
	InsertDavaroPoint();
}

void CFEMDraw::SetFlag(long nFlag, BOOL bOn)
{
	// Numbers outside the table are ignored here and read as FALSE in GetFlag; any nonzero bOn is
	// stored as TRUE.
	if (nFlag >= 0 && nFlag < kFlagCount)
		m_bFlag[nFlag] = bOn ? TRUE : FALSE;
}

BOOL CFEMDraw::GetFlag(long nFlag) const { return nFlag >= 0 && nFlag < kFlagCount ? m_bFlag[nFlag] : FALSE; }

void CFEMDraw::SetViewAxis(char c)
{
	// Any other character, capitals included, selects the isometric view.
	m_cAxis = (c == 'x' || c == 'y' || c == 'z') ? c : 'd';
	InsertDavaroPoint();
}

void CFEMDraw::Project(double x, double y, double z, double& u, double& v) const
{
	switch (m_cAxis)
	{
	case 'x': u = y; v = z; break;
	case 'y': u = x; v = z; break;
	case 'z': u = x; v = y; break;
	default:
		// Isometric: X to the right and down, Y to the left and down.
		u = (x - y) * 0.8660254037844386;
		v = z + (x + y) * 0.5;
	}
}

void CFEMDraw::InsertDavaroPoint()
{
	// Inverted bounds mean "no joints": the first joint replaces all four, and without one the
	// minimum stays above the maximum, which Paint tests before it fits.
	m_dMinU = m_dMinV = DBL_MAX;
	m_dMaxU = m_dMaxV = -DBL_MAX;
	if (!m_pFEM)
		return;
	for (long j = 0; j < m_pFEM->GetJointSize(); ++j)
	{
		const CVector& p = m_pFEM->GetJoint((WORD)j)->m_vPoint;
		double u, v;
		Project(p.x, p.y, p.z, u, v);
		m_dMinU = std::min(m_dMinU, u);
		m_dMaxU = std::max(m_dMaxU, u);
		m_dMinV = std::min(m_dMinV, v);
		m_dMaxV = std::max(m_dMaxV, v);
	}
}

int CFEMDraw::GetTextPixels(int nKind, double dScale) const
{
	// Text heights are in model units and dScale is pixels per unit: 0.5 at 40 gives 20 pixels.
	// The limits keep labels legible when a long model makes the scale tiny.
	const double d = GetTextHeight(nKind) * dScale;
	return (int)std::clamp(std::lround(d), (long)kMinTextPixels, (long)kMaxTextPixels);
}

void CFEMDraw::Attach(CDavaroView* pView)
{
	if (!pView)
		return;
	// The hook captures this object, so it must outlive the hook. State is read at each paint, so
	// later setter calls show at the next repaint.
	pView->SetGLPaintHook([this](QPainter& p, const QRect& r) { Paint(p, r); });
	pView->SetGL(TRUE);
}

void CFEMDraw::Paint(QPainter& painter, const QRect& rect) const
{
	// Filled before the early return, so a view without a model is still cleared.
	painter.fillRect(rect, ToQColor(m_crBk));
	if (!m_pFEM || m_pFEM->GetJointSize() == 0 || m_dMinU > m_dMaxU)
		return;
	painter.save();
	painter.setRenderHint(QPainter::Antialiasing, true);
	const CFEMManage& fem = *m_pFEM;
	const double w = rect.width() * (1.0 - 2.0 * kMarginShare), h = rect.height() * (1.0 - 2.0 * kMarginShare);
	// The floor of 1e-9 stops a flat model from dividing by zero. A level beam 20 units long in a
	// 400 x 300 view has w = 336 and dv = 1e-9, so the width decides: scale = 336 / 20 = 16.8.
	const double du = std::max(m_dMaxU - m_dMinU, 1e-9), dv = std::max(m_dMaxV - m_dMinV, 1e-9);
	const double scale = std::min(w / du, h / dv);
	const double cu = 0.5 * (m_dMinU + m_dMaxU), cv = 0.5 * (m_dMinV + m_dMaxV);
	const QPointF centre = QRectF(rect).center();
	auto screen = [&](const CVector& p) {
		double u, v;
		Project(p.x, p.y, p.z, u, v);
		// v grows upward but screen y grows downward, hence the minus sign.
		return QPointF(centre.x() + (u - cu) * scale, centre.y() - (v - cv) * scale);
	};
	const long nj = fem.GetJointSize(), ne = fem.GetElementSize();
	const long set = m_nLoadCase;
	// Light ink on a dark background and dark ink on a light one, decided by the grey value of the
	// background.
	const QColor ink = (qGray(ToQColor(m_crBk).rgb()) < 128) ? QColor(230, 230, 230) : QColor(40, 40, 40);
	const QFont baseFont = painter.font();
	auto useText = [&](int nKind) {
		QFont f = baseFont;
		f.setPixelSize(GetTextPixels(nKind, scale));
		painter.setFont(f);
	};

	// Members.
	if (GetFlag(1))
	{
		for (long e = 0; e < ne; ++e)
		{
			const CElement* pE = fem.GetElement((WORD)e);
			const CJoint* a = fem.GetJoint(pE->m_nJStt);
			const CJoint* b = fem.GetJoint(pE->m_nJEnd);
			if (!a || !b)
				continue;
			bool selected = false;
			for (INT_PTR i = 0; i < m_arrSelectedElement.GetSize(); ++i)
				selected = selected || m_arrSelectedElement[i] == e;
			painter.setPen(QPen(selected ? QColor(255, 0, 255) : ink, selected ? 3.0 : 1.2));
			painter.drawLine(screen(a->m_vPoint), screen(b->m_vPoint));
		}
		painter.setPen(Qt::NoPen);
		painter.setBrush(ink);
		// Joint dots are sized in pixels and do not follow the model scale: size 1.0 has a radius
		// of 5, and no dot falls below 1.
		const double r = std::max(1.0, m_dJointSize * kJointPixels * 0.5);
		for (long j = 0; j < nj; ++j)
			painter.drawEllipse(screen(fem.GetJoint((WORD)j)->m_vPoint), r, r);
		painter.setBrush(Qt::NoBrush);
	}
	// Deformed shape and displacement values.
	if (GetFlag(4) || GetFlag(8))
	{
		// A joint without a result for this load case stays where it is. The fit uses the
		// undeformed joints, so a large displacement scale can carry the shape past the margins.
		auto moved = [&](const CJoint* p) {
			const CResultForce* r = p->GetResultForce(set);
			return r ? p->m_vPoint + r->m_vDisp * m_dDispScale : p->m_vPoint;
		};
		if (GetFlag(4))
		{
			painter.setPen(QPen(QColor(220, 40, 40), 1.6));
			for (long e = 0; e < ne; ++e)
			{
				const CElement* pE = fem.GetElement((WORD)e);
				const CJoint* a = fem.GetJoint(pE->m_nJStt);
				const CJoint* b = fem.GetJoint(pE->m_nJEnd);
				if (a && b)
					painter.drawLine(screen(moved(a)), screen(moved(b)));
			}
		}
		if (GetFlag(8))
		{
			useText(kTextDataValue);
			painter.setPen(QColor(220, 40, 40));
			for (long j = 0; j < nj; ++j)
			{
				const CJoint* p = fem.GetJoint((WORD)j);
				if (const CResultForce* r = p->GetResultForce(set))
					painter.drawText(screen(moved(p)) + QPointF(3, -3), Value(r->m_vDisp.z * 1000.0, m_nLegendPow));
			}
		}
	}
	// Member-force diagrams across each member, on the screen normal.
	const int comp = (int)m_nViewForceType;
	if (GetFlag(12) && comp >= 0 && comp < CResultForce::kForce)
	{
		// Starting from 0.0 keeps zero inside the range: forces from 20 to 50 give lo = 0 and hi =
		// 50, for the bands and the legend alike.
		double peak = 0.0, lo = 0.0, hi = 0.0;
		for (long e = 0; e < ne; ++e)
			if (const CResultForce* r = fem.GetElement((WORD)e)->GetResultForce(set))
				for (int p = 0; p < r->GetPointSize(); ++p)
				{
					const double f = r->GetForce(p, comp);
					peak = std::max(peak, std::fabs(f));
					lo = std::min(lo, f);
					hi = std::max(hi, f);
				}
		// Pixels per unit of force. In a view 300 high with grade 1 and peak 50, k = 0.08 * 300 /
		// 50 = 0.48, so the peak stands 24 pixels off its member. Grades below 1 count as 1, and
		// all-zero forces give k = 0.
		const double k = peak > 0.0 ? kDiagramShare * rect.height() * std::max(1L, m_nScaleGrade) / peak : 0.0;
		// The mode is tested in the loop condition; this loop and the next exclude each other.
		for (long e = 0; m_bFlatCountor && e < ne; ++e)
		{
			// Flat contour: each stretch between two output points takes the
			// band colour of its mean value.
			const CElement* pE = fem.GetElement((WORD)e);
			const CResultForce* r = pE->GetResultForce(set);
			const CJoint* a = fem.GetJoint(pE->m_nJStt);
			const CJoint* b = fem.GetJoint(pE->m_nJEnd);
			if (!r || !a || !b || r->GetPointSize() < 2)
				continue;
			const QPointF p0 = screen(a->m_vPoint), p1 = screen(b->m_vPoint);
			for (int p = 0; p + 1 < r->GetPointSize(); ++p)
			{
				const double f = 0.5 * (r->GetForce(p, comp) + r->GetForce(p + 1, comp));
				// With lo = -50, hi = 50 and 8 bands, f = 25 falls in band 6. f = hi computes 8,
				// one past the end, which the clamp brings back to 7.
				int band = hi > lo ? (int)((f - lo) / (hi - lo) * kContourBands) : 0;
				band = std::clamp(band, 0, kContourBands - 1);
				// Flat caps end each stretch exactly at its output point, so it does not run over
				// its neighbour's colour.
				painter.setPen(QPen(ToQColor(GetContourColor(band)), 4.0, Qt::SolidLine, Qt::FlatCap));
				painter.drawLine(p0 + (p1 - p0) * r->GetRatio(p), p0 + (p1 - p0) * r->GetRatio(p + 1));
			}
		}
		for (long e = 0; !m_bFlatCountor && e < ne; ++e)
		{
			const CElement* pE = fem.GetElement((WORD)e);
			const CResultForce* r = pE->GetResultForce(set);
			const CJoint* a = fem.GetJoint(pE->m_nJStt);
			const CJoint* b = fem.GetJoint(pE->m_nJEnd);
			if (!r || !a || !b || r->GetPointSize() == 0)
				continue;
			const QPointF p0 = screen(a->m_vPoint), p1 = screen(b->m_vPoint);
			const QPointF d = p1 - p0;
			const double len = std::hypot(d.x(), d.y());
			// A member seen end-on has no length on the screen, and the normal below would divide
			// by zero.
			if (len <= 0.0)
				continue;
			QPointF n(d.y() / len, -d.x() / len);  // screen normal, upward for a level member
			// Turning the normal upward puts positive values on the same side whichever end joint
			// comes first. An exactly vertical member has n.y = 0 and is not turned, so its side
			// does follow the joint order.
			if (n.y() > 0.0)
				n = -n;
			QPainterPath path(p0);
			for (int p = 0; p < r->GetPointSize(); ++p)
				path.lineTo(p0 + d * r->GetRatio(p) + n * (r->GetForce(p, comp) * k));
			path.lineTo(p1);
			path.closeSubpath();
			// The middle output point, index 2 of 5, picks one colour for the whole member, even
			// where the diagram changes sign along it.
			const bool positive = r->GetForce(r->GetPointSize() / 2, comp) >= 0.0;
			painter.setPen(QPen(positive ? QColor(30, 90, 200) : QColor(200, 60, 30), 1.0));
			painter.setBrush(positive ? QColor(30, 90, 200, 70) : QColor(200, 60, 30, 70));
			painter.drawPath(path);
			painter.setBrush(Qt::NoBrush);
			if (GetFlag(13))
				useText(kTextDataValue);
			if (GetFlag(13))
				for (int p : {0, r->GetPointSize() - 1})
					painter.drawText(p0 + d * r->GetRatio(p) + n * (r->GetForce(p, comp) * k),
					                 Value(r->GetForce(p, comp), m_nLegendPow));
		}
		// Legend: the extreme values of the component.
		painter.setFont(baseFont);
		painter.setPen(ink);
		painter.drawText(rect.adjusted(6, 6, -6, -6), Qt::AlignLeft | Qt::AlignTop,
		                 QString("MAX %1\nMIN %2").arg(Value(hi, m_nLegendPow), Value(lo, m_nLegendPow)));
	}
	// Reactions and supports.
	for (long j = 0; j < nj; ++j)
	{
		const CJoint* p = fem.GetJoint((WORD)j);
		if (!p->IsRestraintJoint())
			continue;
		const QPointF s = screen(p->m_vPoint);
		if (GetFlag(15))
		{
			// The tip is on the joint and the base lies below it; scale 1.0 gives a half width of
			// 8 and a height of 12.8 pixels.
			const double r = kRestraintPixels * m_dRestraintScale;
			QPainterPath tri(s);
			tri.lineTo(s + QPointF(-r, 1.6 * r));
			tri.lineTo(s + QPointF(r, 1.6 * r));
			tri.closeSubpath();
			painter.setPen(QPen(QColor(0, 150, 0), 1.2));
			painter.drawPath(tri);
		}
		// Force type 7 shows the reactions even with flag 14 off.
		if (GetFlag(14) || m_nViewForceType == 7)
		{
			if (const CResultForce* r = p->GetResultForce(set))
			{
				painter.setPen(QPen(QColor(0, 120, 0), 1.6));
				// The line is always 30 pixels long; only the number tells the size of the
				// reaction.
				const QPointF tail = s + QPointF(0, 30);
				painter.drawLine(tail, s);
				useText(kTextDataValue);
				painter.drawText(tail + QPointF(3, 12), Value(r->m_vForce.z, m_nLegendPow));
			}
		}
	}
	// Numbers.
	painter.setPen(ink);
	useText(kTextJointNumber);
	// Labels count from one: index 0 is drawn as "1", as for the elements below.
	if (GetFlag(3))
		for (long j = 0; j < nj; ++j)
			painter.drawText(screen(fem.GetJoint((WORD)j)->m_vPoint) + QPointF(4, -4), QString::number(j + 1));
	useText(kTextElementNumber);
	if (GetFlag(7))
		for (long e = 0; e < ne; ++e)
		{
			const CElement* pE = fem.GetElement((WORD)e);
			const CJoint* a = fem.GetJoint(pE->m_nJStt);
			const CJoint* b = fem.GetJoint(pE->m_nJEnd);
			if (a && b)
				painter.drawText((screen(a->m_vPoint) + screen(b->m_vPoint)) * 0.5 + QPointF(2, 12), QString::number(e + 1));
		}
	painter.restore();
}
