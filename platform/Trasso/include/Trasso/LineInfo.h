#pragma once
// One road alignment: the horizontal alignment (BP, intersection points with
// their curves, EP) and, through its base, the vertical profile and the
// superelevation.  Plan points are (x east, y north) in mm; stations in mm;
// a lateral distance is negative to the left of the alignment and positive
// to the right; directions are unit CDPoint (cos, sin), a skew angle being
// such a direction relative to the alignment's forward direction ((0, 1) is
// square).  Before BP and after EP the first and the last tangent go on as
// straight lines.
//
// The input is edited with the setters; SetDataIp lays the alignment out
// from it.  Until then (and when the input is refused) the queries answer
// from the last layout that succeeded; a line never laid out answers as the
// x axis, station 0 at (0, 0).

#include <DavaroGeo/DPoint.h>
#include <DavaroGeo/DoubleArray.h>
#include <Trasso/IPRecord.h>
#include <Trasso/VLine.h>

#include <memory>
#include <vector>

class CLineSplit;
class CDavaro;
struct CLineGeometry;

// Characteristic points of a curve (CLineInfo::GetStationByPointLineInfo).
enum LINE_POINT
{
	LINE_POINT_BTC = 0,  // begin of the entry transition
	LINE_POINT_BC = 1,   // begin of the circular arc
	LINE_POINT_EC = 2,   // end of the circular arc
	LINE_POINT_ETC = 3,  // end of the exit transition
};

// Element types of GetTypeLine.
enum LINE_TYPE
{
	LINE_TYPE_STRAIGHT = 0,
	LINE_TYPE_CLOTHOID_IN = 1,
	LINE_TYPE_ARC = 2,
	LINE_TYPE_CLOTHOID_OUT = 3,
};

class CLineInfo : public CVLine
{
public:
	// The plan table holds BP, at most this many IPs and EP.
	static constexpr long kMaxIp = 97;
	// Station returned by GetStationByPointLineInfo for an alignment without
	// IPs: equal to no station of the road.
	static constexpr double kNoStation = -1.0e30;

	CLineInfo();
	~CLineInfo() override;
	CLineInfo(const CLineInfo&) = delete;
	CLineInfo& operator=(const CLineInfo&) = delete;

	// Empties the input and the layout: no IP, BP = EP = (0, 0), start
	// station 0, no profile, ground or superelevation rows.
	void NewDocument();

	// Names.
	CString& GetNameLineEach() { return m_sNameLine; }
	const CString& GetNameLineEach() const { return m_sNameLine; }
	void SetNameLineEach(const CString& sName) { m_sNameLine = sName; }
	CString GetNameProject() const { return m_sNameProject; }
	void SetNameProject(const CString& sName) { m_sNameProject = sName; }

	// Stored settings.
	double GetTextHeightIp() const { return m_dTextHeightIp; }
	void SetTextHeightIp(double dHeight) { m_dTextHeightIp = dHeight; }
	DWORD GetData() const { return m_dwData; }
	void SetData(DWORD dwData) { m_dwData = dwData; }
	BOOL IsSetIpDataTotal() const { return m_bIpDataTotal; }
	void SetIpDataTotal(BOOL bSet) { m_bIpDataTotal = bSet; }
	BOOL IsValidLineInuptData() const { return m_bValidInput; }
	void SetValidLineInuptData(BOOL bValid) { m_bValidInput = bValid; }
	long GetRailRoad() const { return m_nRailRoad; }
	void SetRailRoad(long nRailRoad) { m_nRailRoad = nRailRoad; }

	// Plan input.
	double GetStationBpLine() const { return m_dStationBp; }
	void SetStationBpLine(double dSta) { m_dStationBp = dSta; }
	CDPoint GetXyBp() const { return m_xyBp; }
	void SetXyBp(CDPoint xy) { m_xyBp = xy; }
	CDPoint GetXyEp() const { return m_xyEp; }
	void SetXyEp(CDPoint xy) { m_xyEp = xy; }
	long GetQtyIp() const { return m_nQtyIp; }
	// Sets the number of IPs (0 to kMaxIp).  An IP position counted again
	// keeps what it held; a position never used before gets the midpoint of
	// the point before it and EP, without curve, so the alignment stays valid.
	void SetQtyIp(long nQty);
	CIPRecord* GetIPRecord(long i) { return &m_ip[i]; }
	const CIPRecord* GetIPRecord(long i) const { return &m_ip[i]; }
	CDPoint GetXyIp(long i) const { return m_ip[i].m_xy; }
	void SetXyIp(long i, CDPoint xy) { m_ip[i].m_xy = xy; }
	double GetRadiusIp(long i) const { return m_ip[i].m_dR; }
	void SetRadiusIp(long i, double dR) { m_ip[i].m_dR = dR; }
	double GetA1Ip(long i) const { return m_ip[i].m_dA1; }
	void SetA1Ip(long i, double dA) { m_ip[i].m_dA1 = dA; }
	double GetA2Ip(long i) const { return m_ip[i].m_dA2; }
	void SetA2Ip(long i, double dA) { m_ip[i].m_dA2 = dA; }

	// Search range of the point-to-station queries, as legs of the IP
	// polygon: leg k runs from the curve end of point k (BP for k = 0) to the
	// curve end of point k + 1 (EP for k = GetQtyIp()).  Unset ends are -1.
	long GetSearchIpStt() const { return m_nSearchIpStt < 0 ? 0 : m_nSearchIpStt; }
	long GetSearchIpEnd() const { return m_nSearchIpEnd < 0 ? GetQtyIp() : m_nSearchIpEnd; }
	void ReSetSearchIp() { m_nSearchIpStt = -1; m_nSearchIpEnd = -1; }
	// Limits the search to the legs that hold the two stations.
	void SetSearchIpBySta(double dSta1, double dSta2);

	// Lays the alignment out from its input.  FALSE, with sMsg naming the
	// line and the fault, when the input cannot make an alignment (fewer than
	// two distinct points, transitions without a radius, curves that overlap,
	// a vertical profile that goes back); the previous layout then stays.
	virtual BOOL SetDataIp(CString& sMsg);
	// TRUE once a layout has been made from the current kind of input.
	BOOL IsLaidOut() const { return m_bLaidOut; }

	// Curve of IP i (0-based), or null.
	CLineSplit* GetLineSplitByIp(long i) const;
	CLineSplit* GetIPObj(long i) const { return GetLineSplitByIp(i); }
	// Curve of the IP that holds the station (see GetStationByPointLineInfo);
	// null without IPs.
	CLineSplit* GetLineSplitByStation(double dSta) const;
	// Station of BTC, BC, EC or ETC of the curve that holds dSta: the first
	// IP whose ETC is not before dSta, or the last IP for stations beyond
	// every curve.  kNoStation for an alignment without IPs.
	double GetStationByPointLineInfo(double dSta, long nKind) const;
	// Name of the characteristic point at the station ("BTC", "BC", "EC",
	// "ETC"; within 0.001 mm) of the curve that holds it; empty elsewhere.
	// Where two points coincide (a curve without a transition) the arc's
	// own point names it.  nType 1 is the only kind asked for.
	CString GetStringPoint(double dSta, long nType) const;

	double GetStationEpLine() const;
	CDPoint GetXyLine(double dSta) const;
	CDPoint GetXyLineDis(double dSta, double dDis) const;
	// Unit tangent (forward direction); its left normal is (-y, x).
	CDPoint GetAngleAzimuth(double dSta) const;
	// LINE_TYPE of the element at the station; straight outside BP-EP.
	long GetTypeLine(double dSta) const;
	// Smallest radius of the arcs and transitions between the two stations;
	// 0 when only straights lie between them.
	double GetRadiusMin(double dSta1, double dSta2) const;

	// Station of the perpendicular foot of pt between BP and EP (the nearest
	// foot when there are several); 0 and sta untouched when there is none.
	// dStaFrom, dStaTo (both 0: no limit) restrict the stations searched.
	int GetStationMatchVerticalByXy(CDPoint pt, double& dSta, double dStaFrom = 0.0, double dStaTo = 0.0) const;
	// Signed lateral distance of pt (negative left), measured from its foot;
	// the foot may lie on the straight extensions beyond BP and EP.
	double GetDisMatchVerticalByXy(CDPoint pt, double dStaFrom = 0.0, double dStaTo = 0.0) const;
	// Station where the line through pt along vDir meets the parallel at
	// lateral distance dDis (the crossing nearest to pt).
	int GetStationMatchByXyAndAngle(CDPoint pt, CDPoint vDir, double& dSta, double dDis = 0.0) const;
	// Non-zero when the parallel at dDis crosses the segment p1-p2; dSta the
	// crossing nearest to p1.
	int GetStationMatchSegment(CDPoint p1, CDPoint p2, double& dSta, double dDis = 0.0) const;
	// Station whose point at lateral distance dDis lies on the skew line
	// (angle vAng) through the point at lateral distance dDisBase of dSta.
	double GetStationByScInLine(double dSta, double dDis, CDPoint vAng, double dDisBase = 0.0) const;
	// Length along the skew line (angle vAng) through this line's point at
	// (dSta, dDis) to the parallel at dDisTarget of pTarget; positive when the
	// crossing lies on the right-hand side, 0 when there is none.
	double GetDisMatchAngByTargetLine(const CLineInfo* pTarget, double dSta, CDPoint vAng, double dDis = 0.0, double dDisTarget = 0.0) const;
	// The skew angle vAng at dSta carried to dSta2: the same plan direction
	// expressed relative to the forward direction at dSta2.
	CDPoint GetAngleByOffset(double dSta, double dSta2, CDPoint vAng) const;
	// Station reached after the length dLen (negative: backwards) measured
	// along the parallel at lateral distance dDis from dSta.
	double GetStationByDisLength(double dSta, double dLen, double dDis) const;
	// Length between two stations along the parallel at dDis (never negative).
	double GetLengthByDis(double dSta1, double dSta2, double dDis) const;
	// Point at the length dLen along the skew line (angle vAng) through the
	// point of dSta; positive lengths go to the right-hand side.
	CDPoint GetXyLineByLengthAndAngle(double dSta, double dLen, CDPoint vAng) const;
	// The plan point reached from this line's point at (dSta, dDisBase) by
	// going dDis along the skew direction vAng (relative to the tangent,
	// (0, 1) square); positive distances go to the right-hand side.
	CDPoint GetXyLineDisByAng(double dSta, double dDis, CDPoint vAng, double dDisBase = 0.0) const;
	// Signed radius at the station: positive where the road turns right
	// (the centre lies on the side of positive lateral distances), negative
	// where it turns left, so that R - dDis is the signed radius of the
	// parallel at dDis.  On a transition the local radius; 0 on a straight
	// and at the straight end of a transition.
	double GetRadius_LineInfo(double dSta) const;
	// The stations strictly between dSta1 and dSta2 (either order) where one
	// straight, transition or circular element ends and the next begins
	// (not BP or EP), ascending and each once.  The array is emptied first.
	void GetStationArrAtChgCurve(CDoubleArray& out, double dSta1, double dSta2) const;
	// Cross slope at the plan point: its foot station and lateral distance.
	double GetPyungubaeByXy(CDPoint pt) const;

	// The input records of this line (version first); the layout is not
	// stored.  Loading replaces the input of this line and throws on damage.
	void SerializeLine(CArchive& ar);
	// Copies the input (not the layout) of another line.
	void CopyInputFrom(const CLineInfo& src);

	// The plan line at the lateral distance dDis (mm, left negative) from BP
	// to EP as chords of at most dChordMax; bBpEp labels "BP" and "EP",
	// bIpLine draws the IP polygon, bIpText labels "IP%d", all at the IP
	// text height.  nDisplay is the stored display setting (GetData), kept
	// for the drawing of the curve points.
	void DrawLineOne(CDavaro* pDom, double dDis, long nDisplay, double dChordMax, BOOL bBpEp, BOOL bIpLine,
	                 BOOL bIpText) const;

	// The line parallel to the alignment at the lateral distance dDis from
	// station dSta1 to dSta2 (either order; both 0: BP to EP), in the
	// drawing's current style: one line per straight element, chords on
	// curves no longer than dStep (along the parallel) with a rise below
	// kMaxSagitta.  Stations beyond BP and EP follow the straight extensions.
	void DrawLS(CDavaro* pDom, double dSta1, double dSta2, double dDis, double dStep) const;
	static constexpr double kMaxSagitta = 1.0;

	// ---- plan sheet items (drawn in the drawing's current style) ----------------
	// The chainage: a tick across the line every kChainTick, the station
	// text ("%ldK+%03ld", km and m) at every kChainText, from dSta1 to dSta2
	// (mm, either order; both 0: BP to EP).
	static constexpr double kChainTick = 20000.0;
	static constexpr double kChainText = 100000.0;
	void DrawUnitChain(CDavaro* pDom, double dSta1, double dSta2) const;
	// The IP polygon BP, IP1 ... EP and, at each curve, a tick and the name
	// and station of its BTC, BC, EC and ETC ("BC STA. %.3f" in m; BTC and
	// ETC only where the curve has transitions).
	void DrawCoordinateIpLineAndStation(CDavaro* pDom) const;
	// "IP%d" at each IP.
	void DrawIPText(CDavaro* pDom) const;
	// A cross at every multiple of dValue (mm) within the line's extent,
	// with "X = %.3f" (the y coordinate) and "Y = %.3f" (the x coordinate)
	// in metres; nothing for dValue <= 0.
	void DrawCoordinate(CDavaro* pDom, double dValue) const;

protected:
	// Curve layout from the current input; fills geo or returns the fault.
	CString LayOut(CLineGeometry& geo) const;

private:
	CString m_sNameLine;
	CString m_sNameProject;
	double m_dTextHeightIp = 2500.0;
	DWORD m_dwData = 0;
	BOOL m_bIpDataTotal = FALSE;
	BOOL m_bValidInput = FALSE;
	long m_nRailRoad = 0;
	double m_dStationBp = 0.0;
	CDPoint m_xyBp;
	CDPoint m_xyEp;
	long m_nQtyIp = 0;
	std::vector<CIPRecord> m_ip;  // positions used so far (may exceed m_nQtyIp)
	long m_nSearchIpStt = -1;
	long m_nSearchIpEnd = -1;

	BOOL m_bLaidOut = FALSE;
	std::unique_ptr<CLineGeometry> m_pGeo;

	double SearchFrom() const;
	double SearchTo() const;
	void ReadLine(CArchive& ar);
};
