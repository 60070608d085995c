#pragma once
// Base of every drawing entity, the plane transform the whole-drawing
// operations apply, and the extent box the entities grow.

#include <mfc/Afx.h>

#include <vector>

#include <DavaroGeo/GeoTypes.h>

class CDavaroBase;

// x' = a x + b y + e, y' = c x + d y + f; z' = z + dz.
struct CDavaroXform
{
	double a = 1.0, b = 0.0, c = 0.0, d = 1.0, e = 0.0, f = 0.0, dz = 0.0;

	CVector Apply(const CVector& v) const { return CVector(a * v.x + b * v.y + e, c * v.x + d * v.y + f, v.z + dz); }
	CDPoint Apply(const CDPoint& p) const { return CDPoint(a * p.x + b * p.y + e, c * p.x + d * p.y + f); }
	double Det() const { return a * d - b * c; }
	bool IsMirror() const { return Det() < 0.0; }
	// Length factor (exact for similarity transforms).
	double LengthScale() const;
	// Direction angle in degrees after the transform.
	double MapAngleDeg(double deg) const;
	bool IsSimilarity() const;

	static CDavaroXform Translate(double dx, double dy, double dz = 0.0);
	// Counter-clockwise by dAngle radians about (cx, cy).
	static CDavaroXform Rotate(double dAngle, double cx, double cy);
	// Mirror about the vertical line x = c (bVertical) or the horizontal line y = c.
	static CDavaroXform Mirror(double c, bool bVertical);
	static CDavaroXform Scale(double fx, double fy, double cx = 0.0, double cy = 0.0);
};

// Extent being grown: empty until the first point.
struct CDavaroExtent
{
	bool bEmpty = true;
	double x1 = 0.0, y1 = 0.0, z1 = 0.0, x2 = 0.0, y2 = 0.0, z2 = 0.0;

	void Add(double x, double y, double z = 0.0);
	void Add(const CVector& v) { Add(v.x, v.y, v.z); }
	void Add(const CDavaroExtent& e);
	CDRect Rect() const { return bEmpty ? CDRect() : CDRect(x1, y1, x2, y2); }
};

// A cut region of the trimming operations: entities are split where they
// cross its boundary and the pieces are kept or dropped by whether their
// middle lies inside.
class CDavaroRegion
{
public:
	virtual ~CDavaroRegion() {}
	virtual bool Inside(double x, double y) const = 0;
	// Parameters t in (0, 1) where the segment p0-p1 crosses the boundary.
	virtual void SegmentCuts(const CDPoint& p0, const CDPoint& p1, std::vector<double>& t) const = 0;
	// Angles (radians) where the circle (c, r) crosses the boundary.
	virtual void CircleCuts(const CDPoint& c, double r, std::vector<double>& ang) const = 0;
};

class CDrawObject
{
public:
	CDrawObject() {}
	CDrawObject(const CDrawObject&) = default;
	CDrawObject& operator=(const CDrawObject&) = default;
	virtual ~CDrawObject() {}

	virtual long GetEttKind() const = 0;
	virtual CDrawObject* Clone() const = 0;
	virtual void Transform(const CDavaroXform& x) = 0;
	// pOwner resolves the blocks of inserts; may be null.
	virtual void AddExtent(CDavaroExtent& ext, const CDavaroBase* pOwner) const = 0;
	// Point that decides inside/outside for entities that are never split.
	virtual CVector GetRefPoint(const CDavaroBase* pOwner) const;
	// Splits by the region; fills the kept pieces (new objects) and returns
	// true when the entity can be split at all.  bKeepInside selects the side.
	virtual bool SplitByRegion(const CDavaroRegion& r, bool bKeepInside, std::vector<CDrawObject*>& kept) const;
	// Mirrors about the line through the two points (attributes, 3-D
	// entities and inserts keep their place).
	virtual void MirrorByPoint(const CVector& a, const CVector& b);

	CString GetsLayer() const { return m_sLayer; }
	void SetsLayer(const CString& s) { m_sLayer = s; }
	CString GetsLineType() const { return m_sLineType; }
	void SetsLineType(const CString& s) { m_sLineType = s; }
	long GetColor() const { return m_nColor; }
	void SetColor(long n) { m_nColor = n; }
	long GetRGB() const { return m_nRGB; }
	void SetRGB(long n) { m_nRGB = n; }

	// Paper-size annotation (texts, symbols, dimension marks): its size is
	// fixed on paper, so scaling the drawing only moves it with its anchor.
	BOOL IsPaperSize() const { return m_bPaper; }
	void SetPaperSize(BOOL b, const CVector& vAnchor) { m_bPaper = b; m_vAnchor = vAnchor; }
	const CVector& GetAnchor() const { return m_vAnchor; }

	static void Remove(CDrawObject* p)
	{
		if (p)
			delete p;
	}

	CString m_sLayer = "0";
	CString m_sLineType;  // empty: by layer
	long m_nColor = -1;   // colour index, -1 = by layer
	long m_nRGB = -1;     // r + 256 g + 65536 b, -1 = none
	double m_dLTScale = 1.0;
	long m_nGroupCode = 0;
	BOOL m_bPaper = FALSE;
	CVector m_vAnchor;
	// Temporary marks of the view (ClearEtt(0, 0) removes them).
	BOOL m_bFixMark = FALSE;
	BOOL m_bCursor = FALSE;
	BOOL m_bHighlight = FALSE;

protected:
	void TransformAnchor(const CDavaroXform& x) { m_vAnchor = x.Apply(m_vAnchor); }
};
