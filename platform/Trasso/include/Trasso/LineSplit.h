#pragma once
// The curve of one intersection point (IP) as the alignment lays it out:
// entry transition BTC-BC, circular arc BC-EC, exit transition EC-ETC.  The
// values are derived from the IP input by CLineInfo::SetDataIp and are never
// stored in a file.  Stations and lengths in mm, angles in radians.

#include <DavaroGeo/DPoint.h>
#include <Trasso/Clothoid.h>

class CLineInfo;

class CLineSplit
{
public:
	CLineSplit();
	CLineSplit(const CLineSplit& src);
	CLineSplit& operator=(const CLineSplit& src);
	virtual ~CLineSplit();
	// A copy of the same kind.
	virtual CLineSplit* Clone() const;

	double GetA1() const { return m_dA1; }
	double GetA2() const { return m_dA2; }
	double GetRadius_Split() const { return m_dR; }
	// Direction of the tangent into and out of the IP.
	virtual CDPoint GetAngFirVec() const { return m_vAngFir; }
	virtual CDPoint GetAngSecVec() const { return m_vAngSec; }
	// +1 when the curve turns left (counter-clockwise), -1 when it turns right.
	long GetDirectionRotate() const { return m_nDirectionRotate; }

	long GetIndexIp() const { return m_nIndexIp; }
	BOOL IsClothoid() const { return m_dA1 != 0.0 || m_dA2 != 0.0; }

	CDPoint GetXyIp() const { return m_xyIp; }
	CDPoint GetXyBtc() const { return m_xyBtc; }
	CDPoint GetXyBc() const { return m_xyBc; }
	CDPoint GetXyEc() const { return m_xyEc; }
	CDPoint GetXyEtc() const { return m_xyEtc; }
	CDPoint GetXyCenter() const { return m_xyCenter; }
	double GetStationIp() const { return m_dStaIp; }
	double GetStationBtc() const { return m_dStaBtc; }
	double GetStationBc() const { return m_dStaBc; }
	double GetStationEc() const { return m_dStaEc; }
	double GetStationEtc() const { return m_dStaEtc; }
	// The station where the next element of the plan line (transition,
	// arc, transition, straight) begins after dSta within this curve's
	// stretch; dSta itself when no element of this curve begins after it.
	double GetStationNextLineType(double dSta) const;
	// Intersection (deflection) angle of the two tangents, 0 to pi.
	double GetAngleIA() const { return m_dAngleIA; }
	double GetLengthClothoid1() const { return m_Clothoid1.GetLength_Clothoid(); }
	double GetLengthClothoid2() const { return m_Clothoid2.GetLength_Clothoid(); }
	double GetLengthCircle() const { return m_dLengthCircle; }
	double GetLengthCurve() const { return m_dStaEtc - m_dStaBtc; }
	// Tangent lengths IP-BTC and IP-ETC.
	double GetLengthTangent1() const { return m_Clothoid1.GetLengthBtcToIp_Clothoid(); }
	double GetLengthTangent2() const { return m_Clothoid2.GetLengthBtcToIp_Clothoid(); }
	const CClothoid& GetClothoid1() const { return m_Clothoid1; }
	const CClothoid& GetClothoid2() const { return m_Clothoid2; }

protected:
	friend class CLineInfo;

	long m_nIndexIp = 0;
	double m_dA1 = 0.0;
	double m_dA2 = 0.0;
	double m_dR = 0.0;
	long m_nDirectionRotate = 1;
	CDPoint m_vAngFir = CDPoint(1.0, 0.0);
	CDPoint m_vAngSec = CDPoint(1.0, 0.0);
	CDPoint m_xyIp;
	CDPoint m_xyBtc;
	CDPoint m_xyBc;
	CDPoint m_xyEc;
	CDPoint m_xyEtc;
	CDPoint m_xyCenter;
	double m_dStaIp = 0.0;
	double m_dStaBtc = 0.0;
	double m_dStaBc = 0.0;
	double m_dStaEc = 0.0;
	double m_dStaEtc = 0.0;
	double m_dAngleIA = 0.0;
	double m_dLengthCircle = 0.0;
	CClothoid m_Clothoid1;
	CClothoid m_Clothoid2;
};

// The curve kinds.  The alignment lays out every IP as the normal kind
// (transition - arc - transition); the other kinds keep their own tangent
// directions.
class CLineSplitNormal : public CLineSplit
{
public:
	CLineSplitNormal() = default;
	CLineSplitNormal(const CLineSplitNormal& src) = default;
	CLineSplitNormal& operator=(const CLineSplitNormal& src) = default;
	CLineSplit* Clone() const override { return new CLineSplitNormal(*this); }
};

class CLineSplitParabola : public CLineSplit
{
public:
	CLineSplitParabola() = default;
	CLineSplitParabola(const CLineSplitParabola& src) = default;
	CLineSplitParabola& operator=(const CLineSplitParabola& src) = default;
	CLineSplit* Clone() const override { return new CLineSplitParabola(*this); }
	CDPoint GetAngFirVec() const override { return m_vAngFirParabola; }
	CDPoint GetAngSecVec() const override { return m_vAngSecParabola; }

	CDPoint m_vAngFirParabola = CDPoint(1.0, 0.0);
	CDPoint m_vAngSecParabola = CDPoint(1.0, 0.0);
};

class CLineSplitComplex : public CLineSplit
{
public:
	CLineSplitComplex() = default;
	CLineSplitComplex(const CLineSplitComplex& src) = default;
	CLineSplitComplex& operator=(const CLineSplitComplex& src) = default;
	CLineSplit* Clone() const override { return new CLineSplitComplex(*this); }
	CDPoint GetAngFirVec() const override { return m_vAngFirComplex; }
	CDPoint GetAngSecVec() const override { return m_vAngSecComplex; }

	CDPoint m_vAngFirComplex = CDPoint(1.0, 0.0);
	CDPoint m_vAngSecComplex = CDPoint(1.0, 0.0);
	double m_dRSecond = 0.0;
};
