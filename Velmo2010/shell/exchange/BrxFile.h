#pragma once
// The bridge exchange file (".brx"): one archive, little-endian (int32,
// double, byte; texts as archive strings in code page 949).
//
//   int32 version (15); 30 bytes "Tondar Export Info File 1.0\n" and zeros;
//   the alignment set's own archive; int32 0 (from version 13);
//   six texts and the two gaps (from 2); "VELMO" (from 7);
//   start station; bridge length (slab + both gaps); start and end support
//   kind (bytes); span count N; start and end overhang (bearing position +
//   slab-to-girder-end distance + gap); N span lengths; N+1 support angles
//   (degrees); N+1 support names (from 1); girder count G; the two
//   slab-edge distances; (N+1)·G support-girder records; the bridge tail
//   (bearing orientation byte, pavement and standard slab thickness,
//   standard-thickness position, node count H, level byte, N+1 taper
//   heights, H nodes, barrier count W, W barriers of nine values);
//   then, written only: G+1 cross-beam blocks, the reaction flag and the
//   reaction block.
//
// Support-girder record: distance, largest upper-flange width, depth,
// int32 alignment number, first bearing offset e, 0.0 (60 bytes); a bearing
// block of 89 bytes follows e only when e is not 0, and a second one
// follows t (after s) only when s is not 0; s and t close the record.
// The bearing block's mW1 and mW2 are the bearing's block margins (the
// bearing input's "mW1" and "mW2").
//
// Cross-beam dimensions of a record (row 29): web height H, half upper and
// half lower flange widths (x 0.002), upper flange, lower flange and web
// thicknesses: m_H, m_uM, m_dM, m_T2, m_T1, m_T3 of the cross beam.
//
// Loading trusts no stored count: N 1 to 40, G 1 to 20, H 0 to 30,
// W 0 to 30 and no real that is not finite; damage throws an archive
// exception.

#include <mfc/Afx.h>

class CDataManage;
class CDararIzidurApp;
class CPlateGirderApp;
class CVelmoCalcStd;
class CFemModelingCalc;

namespace velmo_brx
{
constexpr int kVersion = 15;
constexpr int kTagBytes = 30;
constexpr const char* kTag = "Tondar Export Info File 1.0\n";
constexpr const char* kRefusedTag = "Wexlo Export Info File";
constexpr const char* kRefusedMessage = "웩슬로 Export 파일은 읽을 수 없습니다 !";
constexpr long kMaxSpans = 40;
constexpr long kMaxGirders = 20;
constexpr long kMaxNodes = 30;
constexpr long kMaxWalls = 30;

// What the reaction block lists: the joints of the third frame model with
// their reactions and live-load reactions.
class IReactionSource
{
public:
	virtual ~IReactionSource() = default;
	virtual long GetGirderCount() const = 0;
	virtual long GetSpanCount() const = 0;
	virtual BOOL IsTUGir() const = 0;
	virtual BOOL IsTUContinuousSpan() const = 0;
	// 0 without a model.
	virtual long GetJointCount() const = 0;
	virtual BOOL IsBearingJoint(long i) const = 0;
	virtual long GetJointSupport(long i) const = 0;
	virtual long GetJointGirder(long i) const = 0;
	// The joint's reaction in load-case block b of result set r (as stored).
	virtual double GetReaction(long r, long b, long i) const = 0;
	// GetLiveLoadReaction of the frame-modelling calculation (kN, as stored).
	virtual double GetLiveLoadReaction(long k, long m, long n, long i, int& bFound) const = 0;
};

// The source over the project's calculation manager and frame model 3.
class CCalcReactionSource : public IReactionSource
{
public:
	CCalcReactionSource(CDataManage* pData, CVelmoCalcStd* pCalcStd);
	~CCalcReactionSource() override;
	long GetGirderCount() const override;
	long GetSpanCount() const override;
	BOOL IsTUGir() const override;
	BOOL IsTUContinuousSpan() const override;
	long GetJointCount() const override;
	BOOL IsBearingJoint(long i) const override;
	long GetJointSupport(long i) const override;
	long GetJointGirder(long i) const override;
	double GetReaction(long r, long b, long i) const override;
	double GetLiveLoadReaction(long k, long m, long n, long i, int& bFound) const override;

private:
	CDataManage* m_pData;
	CVelmoCalcStd* m_pCalcStd;
	CFemModelingCalc* m_pModeling;
};

// Writes rows 1 to 30.  pCalcStd may be null (no analysis side).
void ExportBrx(CArchive& ar, CDataManage* pData, CVelmoCalcStd* pCalcStd);
// Rows 1 to 27 into the data root in place (the caller keeps a snapshot).
// FALSE with sMsg for a refused tag or an alignment that does not lay out;
// damage throws an archive exception.
BOOL ImportBrx(CArchive& ar, CDataManage* pData, CString& sMsg);
// The reaction block (row 30).
void SerializeSupportReactions(CArchive& ar, const IReactionSource& src);
// The calculation data's live-load reaction flag (row 29).
int GetReactionFlag(CDataManage* pData);
// The girder depth the exchange files write at a station: web height and the
// flange thicknesses the height basis includes; on a turnover-girder bridge
// from the top of the restraint concrete: h + that depth - S2.
double GirderDepthAt(CDararIzidurApp* pB, CPlateGirderApp* pG, double dSta);
// The girder's whole depth at a station: web height and both flanges,
// whichever faces the project's girder heights are measured to; on a
// turnover-girder bridge from the top of the restraint concrete as above.
double WholeDepthAt(CDararIzidurApp* pB, CPlateGirderApp* pG, double dSta);
}  // namespace velmo_brx
