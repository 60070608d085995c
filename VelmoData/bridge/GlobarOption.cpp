#include "VelmoData/bridge/GlobarOption.h"

#include <DelvoConfig/ProgramSettingMng.h>
#include <mfc/RecordVersion.h>

namespace
{
// Code -> text of an option: "" outside the list.
CString CodeText(const char* const* texts, long nCount, long nCode)
{
	if (nCode < 0 || nCode >= nCount)
		return CString();
	return CString(texts[nCode]);
}

// Text -> code: byte-for-byte match, 0 when none matches.
long TextCode(const char* const* texts, long nCount, const CString& s)
{
	for (long i = 0; i < nCount; ++i)
		if (s == texts[i])
			return i;
	return 0;
}

#define OPTION_TEXTS(name, ...) const char* const name[] = {__VA_ARGS__}; \
	constexpr long name##Count = static_cast<long>(sizeof(name) / sizeof(name[0]))

OPTION_TEXTS(kCondition, "도로교량");
OPTION_TEXTS(kBridgeType, "판형교", "소수주거더교", "Turnover거더교");
OPTION_TEXTS(kSlabType, "RC Slab", "PSC Slab");
OPTION_TEXTS(kSlabConType, "데크플레이트", "거푸집");
OPTION_TEXTS(kGirderConnect, "현장이음", "현장용접");
OPTION_TEXTS(kApply, "적용", "적용안함");
OPTION_TEXTS(kHBracingDir, "하향기준", "상향기준");
OPTION_TEXTS(kSteelChange, "두께별 강종 자동 변환", "두께별 520 적용", "두께별 강종 변환 없음");
OPTION_TEXTS(kFilletWeld, "실제 치수 적용", "거더별 최대 치수적용", "상하 측판별 최대치수", "전체 8mm 적용",
	"홀수두께 올림(실제 치수)", "홀수두께 올림(거더별 최대)", "홀수두께 올림(중조립마크별)");
OPTION_TEXTS(kJigJaeg, "지그재그 타입", "일반타입");
OPTION_TEXTS(kBoltArrange, "볼트 균등배치", "볼트 일반배치", "볼트 수평배치");
OPTION_TEXTS(kBracketType, "일반타입", "레벨타입");
OPTION_TEXTS(kUnit, "Kgf, mm", "Tonf, M");
OPTION_TEXTS(kHBracingInstall, "상부 설치", "하부 설치", "상,하부 설치");
OPTION_TEXTS(kGirderEnd, "중심축에 직각", "사각방향과 평행");
OPTION_TEXTS(kDanmyunCheck, "외측거더,내측거더 구분적용", "거더 구분하지 않음", "모든거더 구분적용");
OPTION_TEXTS(kSummaryDesign, "평면치수 좌.우 기준", "평면치수 거더 중앙 기준");
OPTION_TEXTS(kSummaryAssm, "전개치수 좌우 적용", "전개치수 직사각형 적용", "전개치수 수축량, 좌우 적용",
	"전개치수 수축량, 직사각형 적용");
OPTION_TEXTS(kDegreeEQ, "내진I 등급", "내진II등급", "내진특등급");
OPTION_TEXTS(kRegionEQ, "I 구역", "II구역");
OPTION_TEXTS(kInstall, "설치함", "설치안함");
OPTION_TEXTS(kSlabCentMethod, "강도 설계법", "경험적 설계법", "LB-Deck 공법");
OPTION_TEXTS(kCrackEnv, "건조한 환경", "일반 환경", "부식성 환경", "극심한 부식성 환경");

#undef OPTION_TEXTS

const char kTextApply[] = "적용";
const char kTextNotApply[] = "적용안함";
}  // namespace

#define OPTION_TEXT_PAIR(Name, member, table)                                                   \
	CString CGlobarOption::GetStr##Name() const { return CodeText(table, table##Count, member); } \
	void CGlobarOption::SetStr##Name(CString s) { member = TextCode(table, table##Count, s); }

CGlobarOption::CGlobarOption()
{
	Init();
}

CGlobarOption::~CGlobarOption() = default;

void CGlobarOption::Init()
{
	InitDesignBasic();
	InitDesignQty();
}

void CGlobarOption::InitDesignBasic()
{
	m_nDesignCondition = 0;
	m_nDesignBridgeType = 1;
	m_nDesignSlabType = 0;
	m_nDesignSlabConType = 1;
	m_nDesignGirderConnect = 0;
	m_nDesignUseHBeamAtCr = 0;
	m_bDesignHeigtBaseUpper = FALSE;
	m_bDesignHeigtBaseLower = TRUE;
	m_nDesignHBracingDirChange = 0;
	m_nDesignSteelChangeByThick = 2;
	m_dDesignFlangeMinThickOld = 12.0;
	m_dDesignUFlangeMinThick = 12.0;
	m_dDesignDFlangeMinThick = 12.0;
	m_dDesignWebFalngeMinThick = 12.0;
	m_dDesignAllowMaxThick = 8.0;
	m_bDesignAllowDeflection = TRUE;
	m_dDesignMaxWeightOfCarLoad = 200000.0;
	m_dDesignMaxLengthOfFieldSplice = 13750.0;
	m_nDesignDimensionOfFilletWeld = 2;
	m_dDesignMinLenOfFilletWeld = 80.0;
	m_dDesignThickWeldNoCut = 0.0;
	m_dDesignThickXWeldApply = 16.0;
	m_nDesignBoltHoleJigJaegOfHorPlate = 1;
	m_nDesignBoltHoleJigJaegOfVerPlate = 0;
	m_nDesignBoltHoleJigJaegOfBracketFlange = 0;
	m_nDesignBoltHoleJigJaegOfOutBeamPlate = 0;
	m_nDesignBoltHoleArrangeByunSectionType = 0;
	m_nDesignBoltHoleArrangeCrossBeam = 0;
	m_nDesignBoltHoleArrangeVerticalBeam = 0;
	m_nDesignBoltHoleArrangeBracket = 0;
	m_nDesignBoltHoleArrangeOutBeam = 0;
	m_dDesignBoltJongVSlopApplyUp = 3.0;
	m_dDesignBoltJongVSlopApplyDn = 3.0;
	m_bBoltLengthAuto = TRUE;
	m_nDesignCrossBeamBracketType = 0;
	m_nDesignCrossBeamHStiffAtBracket = 1;
	m_dSttExpansionJointHeight = 150.0;
	m_dSttExpansionJointWidth = 300.0;
	m_dEndExpansionJointHeight = 150.0;
	m_dEndExpansionJointWidth = 300.0;
	m_nDesignStartNumberOfGirder = 0;
	m_nDesignStartNumberOfSplice = 0;
	m_nDesignUnitTonfMeter = 1;
	m_nDesignPointSlope = 3;
	m_nDesignByundanVSlopRoundPos = 2;
	m_nDesignHBracingInstall = 1;
	m_nDesignGirderEndType = 0;
	m_nDesignStringerJijumApply = 1;
	m_nDesignDanmyunCheck = 0;
	m_nIdxDegreeEarthQuake = 0;
	m_nIdxRegionEarthQuake = 0;
	m_nCoefficientGround = 1;
	m_dRiskCoefficient = 1.4;
	m_dZoneCoefficient = 0.11;
	m_nDesignVStiffInstall = 0;
	m_nDesignHStiffInstall = 0;
	m_nSlabCentDesignMethod = 0;
	m_dAccelerationOfGravity = 9.81;
	m_bInstallBeamAtCenter = FALSE;
	m_nDesignAllowCrackWidthEnv = 1;
	m_dInsulationVStiffUF = 0.0;
	for (int i = 0; i < kReportSheets; ++i)
	{
		m_nReportSheetCheck[i] = 0;
		m_nReportSheetGirder[i] = 0;
		m_nReportItemCheck[i] = 0;
	}
}

void CGlobarOption::InitDesignQty()
{
	m_nSummaryApplyBaseOfDesign = 0;
	m_nSummaryApplyBaseOfAssm = 1;
	m_nPointValueOfGangJae = 4;
	m_nPointValueOfUnitGangJae = 4;
	m_nSummaryAddBoltWeight = 1;
	m_nSummaryAddStudWeight = 1;
	m_nSummaryAddSlabAnchorWeight = 1;
	m_nSummaryAddGoriWeight = 1;
	m_nSummaryAddSpliceWeight = 1;
	m_nAssmUseCrossBeamBracket = 1;
}

long CGlobarOption::GetDesignHeigtBase() const
{
	const BOOL bUp = m_bDesignHeigtBaseUpper;
	const BOOL bLo = m_bDesignHeigtBaseLower;
	if (bUp == 1 && bLo == 0)
		return 0;
	if (bUp == 0 && bLo == 1)
		return 1;
	if (bUp == 1 && bLo == 1)
		return 2;
	if (bUp == 0 && bLo == 0)
		return 3;
	return -1;
}

void CGlobarOption::SetDesignHeigtBase(long n)
{
	switch (n)
	{
	case 0: m_bDesignHeigtBaseUpper = 1; m_bDesignHeigtBaseLower = 0; break;
	case 1: m_bDesignHeigtBaseUpper = 0; m_bDesignHeigtBaseLower = 1; break;
	case 2: m_bDesignHeigtBaseUpper = 1; m_bDesignHeigtBaseLower = 1; break;
	default: m_bDesignHeigtBaseUpper = 0; m_bDesignHeigtBaseLower = 0; break;
	}
}

double CGlobarOption::GetdCoeffDesignAllowCrackWidthEnv() const
{
	// Allowed crack width factor of the environment (times the cover).
	switch (m_nDesignAllowCrackWidthEnv)
	{
	case 0: return 0.006;
	case 1: return 0.005;
	case 2: return 0.004;
	case 3: return 0.0035;
	default: return 0.0;
	}
}

CString CGlobarOption::GetStrRepeat(long nCount, double dSpacing, BOOL bTotal) const
{
	CString s;
	if (nCount == 0)
		return s;
	if (nCount == 1)
	{
		s.Format("%s", (LPCTSTR)CProgramSettingMng::Comma(dSpacing));
		return s;
	}
	if (bTotal)
		s.Format("%d@%s = %s", static_cast<int>(nCount), (LPCTSTR)CProgramSettingMng::Comma(dSpacing),
			(LPCTSTR)CProgramSettingMng::Comma(static_cast<double>(nCount) * dSpacing));
	else
		s.Format("%d@%s", static_cast<int>(nCount), (LPCTSTR)CProgramSettingMng::Comma(dSpacing));
	return s;
}

void CGlobarOption::SetDesignAllowDeflection(CString s)
{
	if (s == kTextApply)
		m_bDesignAllowDeflection = 1;
	else if (s == kTextNotApply)
		m_bDesignAllowDeflection = 0;
}

CString CGlobarOption::GetStrDesignCondition() const { return CodeText(kCondition, kConditionCount, m_nDesignCondition); }
void CGlobarOption::SetStrDesignCondition(CString) { m_nDesignCondition = 0; }

OPTION_TEXT_PAIR(DesignBridgeType, m_nDesignBridgeType, kBridgeType)
OPTION_TEXT_PAIR(DesignSlabType, m_nDesignSlabType, kSlabType)
OPTION_TEXT_PAIR(DesignSlabConType, m_nDesignSlabConType, kSlabConType)
OPTION_TEXT_PAIR(DesignGirderConnect, m_nDesignGirderConnect, kGirderConnect)
OPTION_TEXT_PAIR(DesignUseHBeamAtCr, m_nDesignUseHBeamAtCr, kApply)
OPTION_TEXT_PAIR(DesignHBracingDirChange, m_nDesignHBracingDirChange, kHBracingDir)
OPTION_TEXT_PAIR(DesignSteelChangeByThick, m_nDesignSteelChangeByThick, kSteelChange)
OPTION_TEXT_PAIR(DesignDimensionOfFilletWeld, m_nDesignDimensionOfFilletWeld, kFilletWeld)
OPTION_TEXT_PAIR(DesignBoltHoleJigJaegOfHorPlate, m_nDesignBoltHoleJigJaegOfHorPlate, kJigJaeg)
OPTION_TEXT_PAIR(DesignBoltHoleJigJaegOfVerPlate, m_nDesignBoltHoleJigJaegOfVerPlate, kJigJaeg)
OPTION_TEXT_PAIR(DesignBoltHoleJigJaegOfBracketFlange, m_nDesignBoltHoleJigJaegOfBracketFlange, kJigJaeg)
OPTION_TEXT_PAIR(DesignBoltHoleJigJaegOfOutBeamPlate, m_nDesignBoltHoleJigJaegOfOutBeamPlate, kJigJaeg)
OPTION_TEXT_PAIR(DesignBoltHoleArrangeByunSectionType, m_nDesignBoltHoleArrangeByunSectionType, kBoltArrange)
OPTION_TEXT_PAIR(DesignBoltHoleArrangeCrossBeam, m_nDesignBoltHoleArrangeCrossBeam, kBoltArrange)
OPTION_TEXT_PAIR(DesignBoltHoleArrangeVerticalBeam, m_nDesignBoltHoleArrangeVerticalBeam, kBoltArrange)
OPTION_TEXT_PAIR(DesignBoltHoleArrangeBracket, m_nDesignBoltHoleArrangeBracket, kBoltArrange)
OPTION_TEXT_PAIR(DesignBoltHoleArrangeOutBeam, m_nDesignBoltHoleArrangeOutBeam, kBoltArrange)
OPTION_TEXT_PAIR(DesignCrossBeamBracketType, m_nDesignCrossBeamBracketType, kBracketType)
OPTION_TEXT_PAIR(DesignCrossBeamHStiffAtBracket, m_nDesignCrossBeamHStiffAtBracket, kApply)
OPTION_TEXT_PAIR(DesignHBracingInstall, m_nDesignHBracingInstall, kHBracingInstall)
OPTION_TEXT_PAIR(DesignGirderEndType, m_nDesignGirderEndType, kGirderEnd)
OPTION_TEXT_PAIR(DesignStringerJijumApply, m_nDesignStringerJijumApply, kApply)
OPTION_TEXT_PAIR(DesignDanmyunCheck, m_nDesignDanmyunCheck, kDanmyunCheck)
OPTION_TEXT_PAIR(SummaryApplyBaseOfDesign, m_nSummaryApplyBaseOfDesign, kSummaryDesign)
OPTION_TEXT_PAIR(SummaryApplyBaseOfAssm, m_nSummaryApplyBaseOfAssm, kSummaryAssm)
OPTION_TEXT_PAIR(DegreeEarthQuake, m_nIdxDegreeEarthQuake, kDegreeEQ)
OPTION_TEXT_PAIR(RegionEarthQuake, m_nIdxRegionEarthQuake, kRegionEQ)
OPTION_TEXT_PAIR(DesignVStiffInstall, m_nDesignVStiffInstall, kInstall)
OPTION_TEXT_PAIR(DesignHStiffInstall, m_nDesignHStiffInstall, kInstall)
OPTION_TEXT_PAIR(SlabCentDesignMethod, m_nSlabCentDesignMethod, kSlabCentMethod)
OPTION_TEXT_PAIR(DesignAllowCrackWidthEnv, m_nDesignAllowCrackWidthEnv, kCrackEnv)

CString CGlobarOption::GetStrUnitTonfMeter() const { return CodeText(kUnit, kUnitCount, m_nDesignUnitTonfMeter); }
void CGlobarOption::SetStrDesignUnitTonfMeter(CString s) { m_nDesignUnitTonfMeter = TextCode(kUnit, kUnitCount, s); }

CString CGlobarOption::GetStrBoltLengthAuto() const { return CString(m_bBoltLengthAuto ? kTextApply : kTextNotApply); }
void CGlobarOption::SetStrBoltLengthAuto(CString s) { m_bBoltLengthAuto = (s == kTextNotApply) ? 0 : 1; }
CString CGlobarOption::GetStrInstallBeamAtCenter() const { return CString(m_bInstallBeamAtCenter ? kTextApply : kTextNotApply); }
void CGlobarOption::SetStrInstallBeamAtCenter(CString s) { m_bInstallBeamAtCenter = (s == kTextApply) ? 1 : 0; }

#undef OPTION_TEXT_PAIR

// Archive, class version 14.  The order differs from the declaration in
// three places and must stay so: the vertical-beam and cross-beam bolt
// arrangements are swapped, the two decimal-place fields come before the two
// summary bases, and the bracing direction and automatic bolt length come
// late (they were added later).
void CGlobarOption::Serialize(CArchive& ar)
{
	long nReserved = 0;
	if (ar.IsStoring())
	{
		ar << static_cast<long>(kVersion);
		ar << m_nDesignCondition << m_nDesignBridgeType << m_nDesignSlabType << m_nDesignSlabConType;
		ar << m_nDesignGirderConnect << m_nDesignUseHBeamAtCr;
		ar << static_cast<long>(m_bDesignHeigtBaseUpper) << static_cast<long>(m_bDesignHeigtBaseLower);
		ar << nReserved;
		ar << m_nDesignSteelChangeByThick;
		ar << m_dDesignFlangeMinThickOld << m_dDesignUFlangeMinThick << m_dDesignDFlangeMinThick;
		ar << m_dDesignWebFalngeMinThick << m_dDesignAllowMaxThick << m_dDesignMaxWeightOfCarLoad;
		ar << m_dDesignMaxLengthOfFieldSplice << m_nDesignDimensionOfFilletWeld << m_dDesignMinLenOfFilletWeld;
		ar << m_dDesignThickWeldNoCut << m_dDesignThickXWeldApply;
		ar << m_nDesignBoltHoleJigJaegOfHorPlate << m_nDesignBoltHoleJigJaegOfVerPlate;
		ar << m_nDesignBoltHoleJigJaegOfBracketFlange << m_nDesignBoltHoleJigJaegOfOutBeamPlate;
		ar << m_nDesignBoltHoleArrangeByunSectionType << m_nDesignBoltHoleArrangeVerticalBeam;
		ar << m_nDesignBoltHoleArrangeCrossBeam << m_nDesignBoltHoleArrangeBracket << m_nDesignBoltHoleArrangeOutBeam;
		ar << m_dDesignBoltJongVSlopApplyUp << m_dDesignBoltJongVSlopApplyDn;
		ar << m_nDesignCrossBeamBracketType << m_nDesignCrossBeamHStiffAtBracket;
		ar << nReserved;
		ar << m_dSttExpansionJointHeight << m_dSttExpansionJointWidth;
		ar << m_dEndExpansionJointHeight << m_dEndExpansionJointWidth;
		ar << m_nDesignStartNumberOfGirder << m_nDesignStartNumberOfSplice << m_nDesignUnitTonfMeter;
		ar << m_nDesignPointSlope << m_nDesignByundanVSlopRoundPos << m_nDesignHBracingInstall;
		ar << m_nDesignGirderEndType << m_nDesignStringerJijumApply << m_nDesignDanmyunCheck;
		ar << m_nPointValueOfGangJae << m_nPointValueOfUnitGangJae;
		ar << m_nSummaryApplyBaseOfDesign << m_nSummaryApplyBaseOfAssm;
		ar << m_nSummaryAddBoltWeight << m_nSummaryAddStudWeight << m_nSummaryAddSlabAnchorWeight;
		ar << m_nSummaryAddGoriWeight << m_nSummaryAddSpliceWeight << m_nAssmUseCrossBeamBracket;
		ar << m_nIdxDegreeEarthQuake << m_nIdxRegionEarthQuake << m_nCoefficientGround;
		ar << m_dRiskCoefficient << m_dZoneCoefficient;
		ar << m_nDesignVStiffInstall << m_nDesignHStiffInstall;
		ar << m_nDesignHBracingDirChange;
		ar << m_bBoltLengthAuto;
		ar << static_cast<long>(kReportSheets);
		for (int i = 0; i < kReportSheets; ++i)
			ar << m_nReportSheetCheck[i] << m_nReportSheetGirder[i] << m_nReportItemCheck[i];
		ar << m_nSlabCentDesignMethod;
		ar << m_dAccelerationOfGravity;
		ar << m_bDesignAllowDeflection << m_bInstallBeamAtCenter;
		ar << m_nDesignAllowCrackWidthEnv;
		ar << m_dInsulationVStiffUF;
		return;
	}

	long v = 0;
	ar >> v;
	AfxCheckRecordVersion(v, kVersion, "CGlobarOption");
	ar >> m_nDesignCondition >> m_nDesignBridgeType >> m_nDesignSlabType >> m_nDesignSlabConType;
	ar >> m_nDesignGirderConnect >> m_nDesignUseHBeamAtCr;
	if (v > 3)
	{
		long nUp = 0, nLo = 0;
		ar >> nUp >> nLo;
		m_bDesignHeigtBaseUpper = static_cast<BOOL>(nUp);
		m_bDesignHeigtBaseLower = static_cast<BOOL>(nLo);
	}
	if (v > 0)
		ar >> nReserved;
	ar >> m_nDesignSteelChangeByThick;
	ar >> m_dDesignFlangeMinThickOld;
	if (v >= 12)
		ar >> m_dDesignUFlangeMinThick >> m_dDesignDFlangeMinThick;
	else
		m_dDesignUFlangeMinThick = m_dDesignDFlangeMinThick = m_dDesignFlangeMinThickOld;
	ar >> m_dDesignWebFalngeMinThick >> m_dDesignAllowMaxThick >> m_dDesignMaxWeightOfCarLoad;
	ar >> m_dDesignMaxLengthOfFieldSplice >> m_nDesignDimensionOfFilletWeld >> m_dDesignMinLenOfFilletWeld;
	ar >> m_dDesignThickWeldNoCut >> m_dDesignThickXWeldApply;
	ar >> m_nDesignBoltHoleJigJaegOfHorPlate >> m_nDesignBoltHoleJigJaegOfVerPlate;
	ar >> m_nDesignBoltHoleJigJaegOfBracketFlange >> m_nDesignBoltHoleJigJaegOfOutBeamPlate;
	ar >> m_nDesignBoltHoleArrangeByunSectionType >> m_nDesignBoltHoleArrangeVerticalBeam;
	ar >> m_nDesignBoltHoleArrangeCrossBeam >> m_nDesignBoltHoleArrangeBracket >> m_nDesignBoltHoleArrangeOutBeam;
	ar >> m_dDesignBoltJongVSlopApplyUp >> m_dDesignBoltJongVSlopApplyDn;
	ar >> m_nDesignCrossBeamBracketType >> m_nDesignCrossBeamHStiffAtBracket;
	ar >> nReserved;
	ar >> m_dSttExpansionJointHeight >> m_dSttExpansionJointWidth;
	ar >> m_dEndExpansionJointHeight >> m_dEndExpansionJointWidth;
	ar >> m_nDesignStartNumberOfGirder >> m_nDesignStartNumberOfSplice >> m_nDesignUnitTonfMeter;
	ar >> m_nDesignPointSlope >> m_nDesignByundanVSlopRoundPos >> m_nDesignHBracingInstall;
	ar >> m_nDesignGirderEndType >> m_nDesignStringerJijumApply;
	if (v > 1)
		ar >> m_nDesignDanmyunCheck;
	ar >> m_nPointValueOfGangJae >> m_nPointValueOfUnitGangJae;
	ar >> m_nSummaryApplyBaseOfDesign >> m_nSummaryApplyBaseOfAssm;
	ar >> m_nSummaryAddBoltWeight >> m_nSummaryAddStudWeight >> m_nSummaryAddSlabAnchorWeight;
	ar >> m_nSummaryAddGoriWeight >> m_nSummaryAddSpliceWeight >> m_nAssmUseCrossBeamBracket;
	ar >> m_nIdxDegreeEarthQuake >> m_nIdxRegionEarthQuake >> m_nCoefficientGround;
	ar >> m_dRiskCoefficient >> m_dZoneCoefficient;
	if (v > 2)
		ar >> m_nDesignVStiffInstall >> m_nDesignHStiffInstall;
	if (v > 3)
		ar >> m_nDesignHBracingDirChange;
	if (v > 4)
		ar >> m_bBoltLengthAuto;
	else
		m_bBoltLengthAuto = 0;
	if (v > 5)
	{
		long n = 0;
		ar >> n;
		// The report has nine sheets: a larger or negative count is damage
		// and would run past the arrays.
		ar.CheckCount(n, kReportSheets);
		for (long i = 0; i < n; ++i)
		{
			ar >> m_nReportSheetCheck[i] >> m_nReportSheetGirder[i];
			if (v > 13)
				ar >> m_nReportItemCheck[i];
		}
	}
	if (v > 6)
		ar >> m_nSlabCentDesignMethod;
	ar >> m_dAccelerationOfGravity;
	if (v > 8)
		ar >> m_bDesignAllowDeflection;
	if (v > 9)
		ar >> m_bInstallBeamAtCenter;
	if (v > 10)
		ar >> m_nDesignAllowCrackWidthEnv;
	if (v > 12)
		ar >> m_dInsulationVStiffUF;
}
