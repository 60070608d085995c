#pragma once
// The drawing entities with their fixed kind numbers (GetEttKind).  The
// small classes share this header: they are read together and each is a
// handful of fields.

#include "Davaro/DavaroStyle.h"
#include "Davaro/DrawObject.h"

#include <memory>
#include <vector>

enum
{
	ETT_LINE = 0,
	ETT_POLYLINE = 1,
	ETT_TEXT = 2,
	ETT_MTEXT = 3,
	ETT_ARC = 4,
	ETT_SOLID = 5,
	ETT_POINT = 6,
	ETT_HATCH = 7,
	ETT_VECTOR3D = 8,
	ETT_INSERT = 9,
	ETT_DIMENSION = 10,
	ETT_OLEOBJ = 12,
	ETT_SYMBOL = 13,
	ETT_PLANE = 14,
	ETT_GLOBJECT = 15,
	ETT_ATTDEF = 16,
	ETT_PICTURE = 18,
	ETT_BSPLINE = 19
};

#define DAVARO_OBJECT(Class, Kind)                                     \
	long GetEttKind() const override { return Kind; }                  \
	CDrawObject* Clone() const override { return new Class(*this); }

class CObLine : public CDrawObject
{
public:
	DAVARO_OBJECT(CObLine, ETT_LINE)
	CObLine() {}
	CObLine(const CVector& p1, const CVector& p2) : m_SttPoint(p1), m_EndPoint(p2) {}
	void Transform(const CDavaroXform& x) override;
	void AddExtent(CDavaroExtent& ext, const CDavaroBase*) const override;
	bool SplitByRegion(const CDavaroRegion& r, bool bKeepInside, std::vector<CDrawObject*>& kept) const override;
	double GetLength() const { return (m_EndPoint - m_SttPoint).GetLength(); }

	CVector m_SttPoint;
	CVector m_EndPoint;
};

class CObPolyLine : public CDrawObject
{
public:
	DAVARO_OBJECT(CObPolyLine, ETT_POLYLINE)
	void Transform(const CDavaroXform& x) override;
	void AddExtent(CDavaroExtent& ext, const CDavaroBase*) const override;
	bool SplitByRegion(const CDavaroRegion& r, bool bKeepInside, std::vector<CDrawObject*>& kept) const override;

	std::vector<CVector> m_Points;
	double m_dWidth = 0.0;  // drawing units
	BOOL m_bClosed = FALSE;
};

class CObText : public CDrawObject
{
public:
	DAVARO_OBJECT(CObText, ETT_TEXT)
	void Transform(const CDavaroXform& x) override;
	void AddExtent(CDavaroExtent& ext, const CDavaroBase*) const override;
	CVector GetRefPoint(const CDavaroBase*) const override { return m_Pos; }
	double GetWidth() const;
	// The four corners of the text box (baseline-left first, counter-clockwise).
	void GetBox(CDPoint box[4]) const;

	CString m_sText;
	TEXTSTYLE m_Style;
	CVector m_Pos;
};

// Multi-line text: lines separated by "\n" (or "\P" from a DXF).
class CObMText : public CObText
{
public:
	DAVARO_OBJECT(CObMText, ETT_MTEXT)
	void AddExtent(CDavaroExtent& ext, const CDavaroBase*) const override;
	double m_dWidth = 0.0;
	double m_dLineSpace = 1.6;  // times the height
};

// Arc, circle (sweep 360) or ellipse (ratio != 1).  Angles in degrees,
// counter-clockwise from +x; the arc runs from start to end counter-clockwise.
class CObArc : public CDrawObject
{
public:
	DAVARO_OBJECT(CObArc, ETT_ARC)
	void Transform(const CDavaroXform& x) override;
	void AddExtent(CDavaroExtent& ext, const CDavaroBase*) const override;
	bool SplitByRegion(const CDavaroRegion& r, bool bKeepInside, std::vector<CDrawObject*>& kept) const override;
	double GetStartAngle() const { return m_dStt; }
	double GetEndAngle() const { return m_dEnd; }
	double GetSweep() const;
	BOOL IsCircle() const { return m_bCircle; }
	CVector GetCenter() const { return m_Center; }
	double GetRadius() const { return m_dRadius; }
	// Point at the angle (degrees) on the arc's curve.
	CDPoint PointAt(double deg) const;
	// The ends of n equal chords of the arc, from its start: the points
	// PointAt gives at the start and at every n-th of the sweep after it.
	void ChordPoints(int n, std::vector<CDPoint>& pts) const;

	CVector m_Center;
	double m_dRadius = 0.0;
	double m_dStt = 0.0;
	double m_dEnd = 360.0;
	BOOL m_bCircle = FALSE;
	BOOL m_bFill = FALSE;
	double m_dRatio = 1.0;       // minor / major radius of an ellipse
	double m_dMajorAngle = 0.0;  // degrees
};

class CObSolid : public CDrawObject
{
public:
	DAVARO_OBJECT(CObSolid, ETT_SOLID)
	void Transform(const CDavaroXform& x) override;
	void AddExtent(CDavaroExtent& ext, const CDavaroBase*) const override;
	CVector& GetP(int i) { return m_P[i & 3]; }
	CVector GetP(int i) const { return m_P[i & 3]; }

	// Corners in outline order (not the DXF zig-zag order).
	CVector m_P[4];
};

class CObPoint : public CDrawObject
{
public:
	DAVARO_OBJECT(CObPoint, ETT_POINT)
	void Transform(const CDavaroXform& x) override { m_Pos = x.Apply(m_Pos); TransformAnchor(x); }
	void AddExtent(CDavaroExtent& ext, const CDavaroBase*) const override { ext.Add(m_Pos); }
	CVector GetRefPoint(const CDavaroBase*) const override { return m_Pos; }
	CVector m_Pos;
};

struct DAVARO_HATCHEDGE
{
	int nType = 0;  // 0 line, 1 arc
	CDPoint p1, p2;
	CDPoint c;
	double r = 0.0, a1 = 0.0, a2 = 0.0;  // degrees
	BOOL bCCW = TRUE;
};

class CObHatch : public CDrawObject
{
public:
	DAVARO_OBJECT(CObHatch, ETT_HATCH)
	void Transform(const CDavaroXform& x) override;
	void AddExtent(CDavaroExtent& ext, const CDavaroBase*) const override;
	// The boundary as a polygon (arcs divided into chords).
	std::vector<CDPoint> GetPolygon(size_t nLoop) const;

	std::vector<std::vector<DAVARO_HATCHEDGE>> m_Loops;
	CString m_sPattern = "ANSI31";
	double m_dScale = 1.0;
	double m_dAngle = 0.0;  // degrees
	BOOL m_bSolid = FALSE;
};

class CObVector3d : public CDrawObject
{
public:
	DAVARO_OBJECT(CObVector3d, ETT_VECTOR3D)
	void MirrorByPoint(const CVector&, const CVector&) override {}
	void Transform(const CDavaroXform& x) override;
	void AddExtent(CDavaroExtent& ext, const CDavaroBase*) const override;
	BYTE GetValue() const { return m_cValue; }
	BYTE GetValueSub() const { return m_cValueSub; }
	float GetHoleRadius() const { return m_fHoleRadius; }
	DWORD& GetAttFlag() { return m_dwAttFlag; }
	BYTE GetLucid() const { return m_cLucid; }
	std::vector<CVector>& GetvArr(int i) { return m_vArr[i & 1]; }
	void SetDataW(WORD w) { m_wData = w; }
	void SetDataL(long l) { m_lData = l; }
	void SetTextureMapNumber(long n) { m_nTexture = n; }

	BYTE m_cValue = 0, m_cValueSub = 0, m_cLucid = 0;
	float m_fHoleRadius = 0.0f;
	DWORD m_dwAttFlag = 0;
	WORD m_wData = 0;
	long m_lData = 0, m_nTexture = 0;
	std::vector<CVector> m_vArr[2];
};

class CObAttdef : public CDrawObject
{
public:
	DAVARO_OBJECT(CObAttdef, ETT_ATTDEF)
	void MirrorByPoint(const CVector&, const CVector&) override {}
	void Transform(const CDavaroXform& x) override;
	void AddExtent(CDavaroExtent& ext, const CDavaroBase*) const override;
	CVector GetRefPoint(const CDavaroBase*) const override { return m_Pos; }

	CString m_sTag;
	CString m_sValue;
	CString m_sPrompt;
	CVector m_Pos;
	CVector m_Pos2;  // alignment point
	double m_dHeight = 2.5;
	TEXTSTYLE m_Style;
};

class CObInsert : public CDrawObject
{
public:
	long GetEttKind() const override { return ETT_INSERT; }
	CObInsert() {}
	CObInsert(const CObInsert& s);
	CObInsert& operator=(const CObInsert& s);
	CDrawObject* Clone() const override { return new CObInsert(*this); }
	void MirrorByPoint(const CVector&, const CVector&) override {}
	void Transform(const CDavaroXform& x) override;
	void AddExtent(CDavaroExtent& ext, const CDavaroBase* pOwner) const override;
	CVector GetRefPoint(const CDavaroBase*) const override { return m_Pos; }
	// Block coordinates to drawing coordinates.
	CDavaroXform GetXform(const CVector& vBase) const;
	CObAttdef* AddAttribute(const CString& tag, const CString& value);
	CObAttdef* FindAttribute(const CString& tag) const;

	CString m_sBlockName;
	CVector m_Pos;
	double m_dScaleX = 1.0, m_dScaleY = 1.0, m_dScaleZ = 1.0;
	double m_dRotation = 0.0;  // degrees
	std::vector<std::unique_ptr<CObAttdef>> m_Attribs;
};

// A dimension kept as one entity: six points (definition, two measured
// points, text position and two spare) and four texts.
class CObDimension : public CDrawObject
{
public:
	DAVARO_OBJECT(CObDimension, ETT_DIMENSION)
	void Transform(const CDavaroXform& x) override;
	void AddExtent(CDavaroExtent& ext, const CDavaroBase*) const override;
	CVector m_P[6];
	CString m_sText[4];
};

class CObBSpline : public CDrawObject
{
public:
	DAVARO_OBJECT(CObBSpline, ETT_BSPLINE)
	void Transform(const CDavaroXform& x) override;
	void AddExtent(CDavaroExtent& ext, const CDavaroBase*) const override;
	// Clamped uniform knot vector of the control points.
	std::vector<double> GetKnots() const;
	// Points along the curve for drawing.
	std::vector<CDPoint> Evaluate(int nPerSpan = 16) const;

	std::vector<CVector> m_Control;
	int m_nDegree = 3;
};

// Kinds kept for the original's files; nothing of the program draws them.
class CObOleObj : public CObPoint
{
public:
	DAVARO_OBJECT(CObOleObj, ETT_OLEOBJ)
};
class CObGlObject : public CObPoint
{
public:
	DAVARO_OBJECT(CObGlObject, ETT_GLOBJECT)
	CString GetKeyString() const { return m_sName; }
	CString m_sName;
};
// A raster picture: the file shown in the rectangle from m_Pos (its lower
// left corner) m_dWidth wide and m_dHeight high, in drawing units.
class CObPicture : public CObPoint
{
public:
	DAVARO_OBJECT(CObPicture, ETT_PICTURE)
	void Transform(const CDavaroXform& x) override;
	void AddExtent(CDavaroExtent& ext, const CDavaroBase*) const override;
	CString m_sFile;
	double m_dWidth = 0.0, m_dHeight = 0.0;
};

// Symbol and plane are plain objects, not entities; their kind is a
// non-virtual member.
class CObSymbol
{
public:
	long GetEttKind() const { return ETT_SYMBOL; }
	CString m_sName;
	CVector m_Pos;
};
class CObPlane
{
public:
	long GetEttKind() const { return ETT_PLANE; }
	CVector m_P[4];
};
