#pragma once
// Vertical side of an alignment: the planned profile (vertical intersection
// points with parabolic vertical curves), the ground line and the left and
// right superelevation.  Stations and elevations in mm, grades and slopes as
// ratios.

#include <mfc/Afx.h>

#include <memory>
#include <vector>

class CSlop;
class CVEarthLine;
class CDavaro;

class CVLine
{
public:
	// The profile table holds at most this many vertical IPs.
	static constexpr long kMaxVip = 100;

	CVLine();
	virtual ~CVLine();
	CVLine(const CVLine&) = delete;
	CVLine& operator=(const CVLine&) = delete;

	// Profile input: station, elevation and vertical curve length of VIP i.
	// The curve lengths of the first and the last VIP are not used.
	long GetQtyJong() const { return static_cast<long>(m_vip.size()); }
	void SetQtyJong(long nQty);
	double GetStationJong(long i) const { return m_vip[i].dStation; }
	double GetElevationJong(long i) const { return m_vip[i].dElevation; }
	double GetLengthJong(long i) const { return m_vip[i].dLength; }
	void SetStationJong(long i, double dSta) { m_vip[i].dStation = dSta; }
	void SetElevationJong(long i, double dEl) { m_vip[i].dElevation = dEl; }
	void SetLengthJong(long i, double dLen) { m_vip[i].dLength = dLen; }

	// Ground line, in station order.
	long GetVEarthLinesu() const { return static_cast<long>(m_earth.size()); }
	CVEarthLine* GetVEarthLine(long i) const { return m_earth[i].get(); }
	// Resizes: new points appended at the end, surplus points deleted there.
	void SetVEarthLinesu(long nQty);
	void InsertVEarthLine(long i, const CVEarthLine& pt);
	void RemoveVEarthLine(long i);

	// Superelevation, left and right, rows read in order.
	long GetLSlopsu() const { return static_cast<long>(m_slopL.size()); }
	long GetRSlopsu() const { return static_cast<long>(m_slopR.size()); }
	CSlop* GetLSlop(long i) const { return m_slopL[i].get(); }
	CSlop* GetRSlop(long i) const { return m_slopR[i].get(); }
	void SetLSlopsu(long nQty);
	void SetRSlopsu(long nQty);
	void InsertLSlop(long i, const CSlop& slop);
	void InsertRSlop(long i, const CSlop& slop);
	void RemoveLSlop(long i);
	void RemoveRSlop(long i);

	// Planned elevation at a station: the grade polygon through the VIPs
	// rounded by a symmetric parabola of the VIP's curve length; before the
	// first and after the last VIP the end grades go on.  No VIP: 0.
	double GetElevationPlanEl(double dSta) const;
	// Longitudinal grade (ratio) of the planned profile at a station.
	double GetJongDanGiul(double dSta) const;
	// Cross slope at a station on the side of the lateral distance dDis
	// (left for dDis < 0, right otherwise), interpolated linearly between the
	// rows of that side and held beyond the first and the last row; 0 for a
	// side without rows.
	double GetPyungubae(double dSta, double dDis) const;
	// Non-zero when the cross slope of one side (bLeft 1 left, 0 right)
	// changes anywhere between the two stations (either order).
	BOOL IsSlopVar(double dSta1, double dSta2, BOOL bLeft) const;

	// The index of the first VIP beyond the station (GetQtyJong() when
	// none lies beyond it): the VIP before it is the one the station
	// follows from.
	long GetJongDanVIP(double dSta) const;
	// The lowest planned elevation between two stations (mm).
	double GetMinSectionEL(double dSttSta, double dEndSta) const;

	// ---- profile drawings ------------------------------------------------------
	// The profile is drawn with x = station and y = elevation x the vertical
	// scale (0 means the default kJongDanScale), both in mm, moved by the
	// origin (dOriginX, dOriginY) where a call takes one.
	static constexpr double kJongDanScale = 5.0;
	// The planned grade line from the first to the last VIP, a mark and
	// "VIP%d" at each VIP.  nFlag: 1 leaves the VIP labels out.
	void DrawJongDan(CDavaro* pDom, double dScaleV = 0.0, long nFlag = 0) const;
	// The planned grade line between two stations only (the bridge).
	void DrawJongDanCurveOnlyBridge(CDavaro* pDom, double dOriginX, double dOriginY, double dSttSta, double dEndSta,
	                                double dScaleV, long nFlag) const;
	// Vertical marks at the two stations with their texts, and the length
	// text between them ("%.3f m" after sLength).
	void DrawJongDanBridgeTextOut(CDavaro* pDom, double dOriginX, double dOriginY, double dSttSta, double dEndSta,
	                              double dScaleV, long nFlag, const CString& sStt, const CString& sEnd,
	                              const CString& sLength) const;
	// The ground line through the ground points.
	void DrawJongEarthLine(CDavaro* pDom, double dScaleV = 0.0) const;

	// ---- superelevation diagrams ------------------------------------------
	// One side's superelevation (nSide 1 left, 2 right) between two
	// stations: x = station (mm), y = slope (fraction) x dScaleV.  The
	// flags say which items are shown.
	// The slope line through the side's points; bMarks: a mark at each point.
	void DrawPyungubaePlan(CDavaro* pDom, double dSttSta, double dEndSta, double dScaleV, long nSide, BOOL bMarks) const;
	// A vertical bar from the zero line to each point; bText: its slope
	// "%.2f%%"; bBase: the bar's foot mark.
	void DrawPyungubaeRatioBar(CDavaro* pDom, double dSttSta, double dEndSta, double dScaleV, long nSide, BOOL bText,
	                           BOOL bBase) const;
	// The zero line between the two stations; bExtend: a text height
	// further on both sides.
	void DrawPyungubaeCenterLine(CDavaro* pDom, double dSttSta, double dEndSta, long nSide, BOOL bExtend) const;
	// The station of each point ("%.3f" m) below the zero line; bText
	// shows them, bAll also the two end stations.
	void DrawPyungubaeStationDim(CDavaro* pDom, double dSttSta, double dEndSta, double dScaleV, long nSide, BOOL bText,
	                             BOOL bAll) const;
	// The slope of each point ("%.2f%%") beside the zero line; bText shows
	// them, bAll also at the two end stations.
	void DrawPyungubaeLineInfoDim(CDavaro* pDom, double dSttSta, double dEndSta, double dScaleV, long nSide, BOOL bText,
	                              BOOL bAll) const;
	// The side's name ("좌측" for nSide 1, "우측" for 2) at the zero line's
	// start dSttSta; bText shows it.
	void DrawPyungubaeCenterLineText(CDavaro* pDom, double dSttSta, long nSide, BOOL bText) const;
	// A tick on the zero line every dStep (mm) between the stations, with
	// its station ("%.3f" m) when bText.
	void DrawPyungubaeCenterLineDim(CDavaro* pDom, double dSttSta, double dEndSta, double dStep, long nSide,
	                                BOOL bText) const;

	// ---- profile sheet items: x = dOriginX + station, y = dOriginY +
	// elevation x dScaleV (0: kJongDanScale), mm ----------------------------------
	// The planned grade line with its vertical curves from the first to the
	// last VIP; nFlag 1 also marks each VIP.  dUnused is not read.
	void DrawJongDanCurve(CDavaro* pDom, double dOriginX, double dOriginY, double dScaleV, long nFlag, double dUnused) const;
	// The tangent polygon through the VIPs; nFlag 1 also the vertical lines
	// down to dOriginY at each VIP.
	void DrawJongDanLine(CDavaro* pDom, double dOriginX, double dOriginY, double dScaleV, long nFlag) const;
	// Between VIPs the grade ("%.3f%%") and length ("L=%.3f" m) at the
	// middle of each tangent; with bHeight the elevation ("EL=%.3f" m) at
	// each VIP.  nFlag 1 leaves the grades out.
	void DrawJongDanHeightLengthTextOut(CDavaro* pDom, double dOriginX, double dOriginY, double dScaleV, long nFlag,
	                                    long bHeight) const;
	// "VIP%d" and its station ("STA. %.3f" m) above each VIP, and the
	// vertical curve length ("VCL=%.3f" m) where it is not 0; nFlag 1 only
	// the names.
	void DrawJongDanVIPTextOut(CDavaro* pDom, double dOriginX, double dOriginY, double dScaleV, long nFlag) const;

protected:
	double GetStationJongByInput(long i) const { return m_vip[i].dStation; }
	double GetEleJongByInput(long i) const { return m_vip[i].dElevation; }
	double GetLengthJongByInput(long i) const { return m_vip[i].dLength; }

	// Empty text when the profile and the superelevation can be used;
	// otherwise the fault (VIP stations not ascending, vertical curves that
	// overlap, superelevation stations going back).
	CString CheckVLine() const;
	// The input records in archive order (see CLineInfo::SerializeLine).
	void SerializeVLine(CArchive& ar);
	void CopyVLineFrom(const CVLine& src);
	void ClearVLine();

private:
	struct Vip
	{
		double dStation = 0.0;
		double dElevation = 0.0;
		double dLength = 0.0;
	};
	std::vector<Vip> m_vip;
	std::vector<std::unique_ptr<CVEarthLine>> m_earth;
	std::vector<std::unique_ptr<CSlop>> m_slopL;
	std::vector<std::unique_ptr<CSlop>> m_slopR;

	static double SlopeAt(const std::vector<std::unique_ptr<CSlop>>& rows, double dSta);
};
