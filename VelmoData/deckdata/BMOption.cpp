#include "VelmoData/deckdata/BMOption.h"
#include <mfc/ArchiveIo.h>
#include <mfc/RunToMessage.h>

namespace
{
using archive_io::Io;

template <class T, size_t N>
void IoEach(CArchive& ar, T (&v)[N])
{
	for (T& x : v)
		Io(ar, x);
}

CString TextAt(const char* const* rows, long nRows, long nIndex)
{
	if (nIndex < 0 || nIndex >= nRows)
		return CString();
	return CString(rows[nIndex]);
}

long IndexOf(const char* const* rows, long nRows, const CString& sText, long nFallback)
{
	for (long i = 0; i < nRows; ++i)
		if (sText == rows[i])
			return i;
	return nFallback;
}

const char* const kItems[] = {"콘크리트 구입", "콘크리트 타설", "거푸집", "스페이셔", "철근 가공 조립", "포장",
	"택코팅", "교면방수", "교명주", "교명판", "설명판", "TBM 설치", "스티로폼", "신축이음", "신축이음 덮개",
	"무수축 콘크리트", "교면 물빼기", "NOTCH", "가드펜스", "방음판넬", "난간", "차광망", "낙하물 방지공",
	"강재 수량", "강교 도장", "배수 시설", "날 개 벽", "동 바 리", "전 선 관"};
constexpr long kFirstItemCode = 1001;
const char* const kCoverPos[] = {"일반방호벽", "절대방호벽", "일반방음벽", "절대방음벽", "중   분   대",
	"난         간", "연         석"};
const char* const kParapet[] = {"차   도   용", "보   도   용", "보차도경계용"};
const char* const kDrain[] = {"하천용", "육교용", "하천및육교용"};
const char* const kTimber[] = {"목재", "강관"};
const char* const kFinisher[] = {"미적용", "좌측적용", "우측적용", "양측적용"};
const char* const kNotch[] = {"좌측적용", "우측적용", "양측적용"};
const char* const kManufacture[] = {"매우복잡", "복잡", "보통", "간단", "미적용"};
const char* const kDroppingHor = "수평적용";
const char* const kDroppingHorVer = "수평수직적용";
// Bar diameters (mm) of the rebar size indices 0 to 7.
const int kRebarDia[CBMOption::kRebarSizes] = {13, 16, 19, 22, 25, 29, 32, 35};

template <size_t N>
constexpr long Rows(const char* const (&)[N])
{
	return static_cast<long>(N);
}
}  // namespace

CBMOption::CBMOption()
{
	SetDataDefault();
}

CBMOption::~CBMOption() = default;

void CBMOption::SetDataDefault()
{
	m_bPave = 1;
	m_dPaveThick = 80.0;
	m_bTackCoat = 1;
	m_dTackCoat = 1.5;
	m_bNamePost = 0;
	for (int& n : m_nNamePostA)
		n = 0;
	m_nNamePostCount = 0;
	m_bNamePlate = 0;
	m_nNamePlateA[0] = m_nNamePlateA[1] = 0;
	m_nNamePlateCount = 1;
	m_bExplainPlate = 0;
	m_nExplainPlateA[0] = m_nExplainPlateA[1] = 0;
	m_nExplainPlateCount = 1;
	m_bTBM = 0;
	m_nTBMA[0] = m_nTBMA[1] = 0;
	m_nTBMCount = 1;
	m_bStyrofoam = 0;
	m_bStyrofoamLeft = 1;
	m_dStyrofoamThick = 20.0;
	m_bExpJoint = 1;
	m_bExpJointPerMeter = 0;
	for (int i = 0; i < 2; ++i)
	{
		m_nExpJointRebarA[i] = 1;
		m_nExpJointRebarB[i] = 1;
		m_dExpJointQtyA[i] = 120.0;
		m_dExpJointQtyB[i] = 120.0;
	}
	m_sExpJointTypeStt = "UCF-50 S";
	m_sExpJointTypeEnd = "UCF-80 S";
	m_dExpJointMargin = 70.0;
	m_nExpJointMarginCount = 1;
	m_nExpJointV1 = 0;
	m_bExpJointCover = 1;
	for (int i = 0; i < kCoverPositions; ++i)
	{
		m_nCoverPosUse[i] = 0;
		m_nCoverCount[i] = 0;
		m_nCoverSwitch[i] = 1;
		m_dCoverHeight[i] = 2000.0;
	}
	m_bNotch = 1;
	m_nNotchA[0] = m_nNotchA[1] = 1;
	m_nNotchPos = 0;
	m_sNotchType = "알루미늄판";
	m_bGuardFence = 0;
	m_dGuardFenceHeight = 2000.0;
	m_bSoundProof = 0;
	m_dSoundProofHeightLeft = 2000.0;
	m_dSoundProofHeightRight = 2000.0;
	m_bRailing = 1;
	for (int i = 0; i < kParapetTypes; ++i)
	{
		m_nRailingSwitch[i] = 1;
		m_nRailingInt[i] = 1;
		m_dRailingLength[i] = 2000.0;
	}
	for (double& d : m_dNumbers)
		d = 0.0;
	m_nIntAfterNumbers = 1;
	m_bWingWall = 1;
	for (double& d : m_dWingWall)
		d = 6000.0;
	m_nRiverInlet = 0;
	m_dRiverDrainPipe = 0.0;
	m_bOverpassType2 = 0;
	for (int& n : m_nOverpass)
		n = 0;
	for (int i = 0; i < 2; ++i)
	{
		m_dStraightPipe[i] = 0.0;
		m_nBend[i] = 0;
		m_nCleanout[i] = 0;
		m_nTopBracket[i] = 0;
	}
	m_nSettlingTank = 0;
	m_nType1Connect = 0;
	m_nType1Collector = 0;
	m_bShoring = 1;
	m_nShoringMaterial = 0;
	m_nDeckFinisherPos = 2;
	m_dDeckFinisherWidth = 585.0;
	m_bNonShrink = 1;
	m_nNonShrinkCount[0] = m_nNonShrinkCount[1] = 2;
	m_bRebarManufacture = 1;
	m_nRebarManufacture[0] = 1;
	m_nRebarManufacture[1] = 2;
	m_nRebarManufacture[2] = 3;
	m_nRebarManufactureConfined = 2;
	m_bDroppingPrevent = 1;
	m_nDroppingPreventDir = 0;
	m_dDroppingPreventMargin[0] = m_dDroppingPreventMargin[1] = 1000.0;
	m_bConduit = 0;
	m_nConduit100[0] = m_nConduit100[1] = 1;
	m_nConduit125[0] = m_nConduit125[1] = 1;
	m_nConduit150[0] = m_nConduit150[1] = 0;
	for (int& n : m_bItem1to4)
		n = 1;
	m_nIntAfterItems = 1;
	m_bWaterproof = 1;
	m_bDeckDrain = 1;
	m_bGlareScreen = 0;
	m_nIntAfterGlare = 1;
	m_bSteelQty = 1;
	m_bSteelPaint = 1;
	m_bDrainage = 1;
	m_nDrainType = 0;
	m_nIntAfterDrainType = 1;
	// Switches 1-9 off, 10-13 on, 14 off, 15-20 on, 21 off, 22-30 on, 31 off.
	for (int i = 0; i < kOutSwitches; ++i)
		m_nOutSwitch[i] = (i < 9 || i == 13 || i == 20 || i == 30) ? 0 : 1;
}

// Layout (ints 4 bytes, doubles 8, texts in the archive's string form):
// version; pavement; tack coat; name posts with the first of their three
// ints; the other two and name plates counted; ... as below.  The order is
// the file's and must not change.
void CBMOption::Serialize(CArchive& ar)
{
	int nVersion = kVersion;
	Io(ar, nVersion);
	if (ar.IsLoading() && (nVersion < 0 || nVersion > kVersion))
	{
		CString s;
		s.Format("deck quantity options of version %d cannot be read", nVersion);
		AfxThrowArchiveException(CArchiveException::badData, NULL, s);
	}

	Io(ar, m_bPave);
	Io(ar, m_dPaveThick);
	Io(ar, m_bTackCoat);
	Io(ar, m_dTackCoat);
	Io(ar, m_bNamePost);
	Io(ar, m_nNamePostA[0]);
	Io(ar, m_nNamePostA[1]);
	Io(ar, m_nNamePostA[2]);
	Io(ar, m_bNamePlate);
	IoEach(ar, m_nNamePlateA);
	Io(ar, m_bExplainPlate);
	IoEach(ar, m_nExplainPlateA);
	Io(ar, m_bTBM);
	IoEach(ar, m_nTBMA);
	Io(ar, m_bStyrofoam);
	Io(ar, m_dStyrofoamThick);
	Io(ar, m_bExpJoint);
	Io(ar, m_bExpJointPerMeter);
	for (int i = 0; i < 2; ++i)
	{
		Io(ar, m_nExpJointRebarA[i]);
		Io(ar, m_nExpJointRebarB[i]);
		Io(ar, m_dExpJointQtyA[i]);
		Io(ar, m_dExpJointQtyB[i]);
	}
	Io(ar, m_sExpJointTypeStt);
	Io(ar, m_sExpJointTypeEnd);
	Io(ar, m_bExpJointCover);
	for (int i = 0; i < kCoverPositions; ++i)
	{
		Io(ar, m_nCoverPosUse[i]);
		Io(ar, m_nCoverCount[i]);
		Io(ar, m_dCoverHeight[i]);
	}
	Io(ar, m_bNotch);
	IoEach(ar, m_nNotchA);
	Io(ar, m_bGuardFence);
	Io(ar, m_dGuardFenceHeight);
	Io(ar, m_bSoundProof);
	Io(ar, m_dSoundProofHeightLeft);
	Io(ar, m_bRailing);
	for (int i = 0; i < kParapetTypes; ++i)
	{
		Io(ar, m_nRailingSwitch[i]);
		Io(ar, m_nRailingInt[i]);
		Io(ar, m_dRailingLength[i]);
	}
	IoEach(ar, m_bItem1to4);
	Io(ar, m_nIntAfterItems);
	Io(ar, m_bWaterproof);
	Io(ar, m_bDeckDrain);
	Io(ar, m_bGlareScreen);
	Io(ar, m_nIntAfterGlare);
	Io(ar, m_bSteelQty);
	Io(ar, m_bSteelPaint);
	Io(ar, m_bDrainage);
	Io(ar, m_nIntAfterDrainType);
	// Switches 14, 21, 30 and 31 (indices 13, 20, 29, 30) follow the others.
	for (int i = 0; i < kOutSwitches; ++i)
		if (i != 13 && i != 20 && i != 29 && i != 30)
			Io(ar, m_nOutSwitch[i]);
	Io(ar, m_nOutSwitch[13]);
	Io(ar, m_nOutSwitch[20]);
	Io(ar, m_nOutSwitch[29]);
	Io(ar, m_nOutSwitch[30]);
	Io(ar, m_bWingWall);
	IoEach(ar, m_dWingWall);
	Io(ar, m_bStyrofoamLeft);
	Io(ar, m_nDrainType);
	Io(ar, m_nRiverInlet);
	Io(ar, m_dRiverDrainPipe);
	Io(ar, m_bOverpassType2);
	IoEach(ar, m_nOverpass);
	for (int i = 0; i < 2; ++i)
	{
		Io(ar, m_dStraightPipe[i]);
		Io(ar, m_nBend[i]);
		Io(ar, m_nCleanout[i]);
		Io(ar, m_nTopBracket[i]);
	}
	Io(ar, m_nSettlingTank);
	Io(ar, m_nType1Connect);
	Io(ar, m_nType1Collector);
	Io(ar, m_bShoring);
	Io(ar, m_nShoringMaterial);
	Io(ar, m_nDeckFinisherPos);
	Io(ar, m_dDeckFinisherWidth);
	Io(ar, m_dExpJointMargin);
	Io(ar, m_nExpJointMarginCount);
	Io(ar, m_bNonShrink);
	IoEach(ar, m_nNonShrinkCount);
	Io(ar, m_bRebarManufacture);
	IoEach(ar, m_nRebarManufacture);
	if (nVersion >= 2)
		Io(ar, m_nRebarManufactureConfined);
	Io(ar, m_nNamePostCount);
	Io(ar, m_nNamePlateCount);
	Io(ar, m_nExplainPlateCount);
	Io(ar, m_nTBMCount);
	Io(ar, m_bDroppingPrevent);
	Io(ar, m_nDroppingPreventDir);
	IoEach(ar, m_dDroppingPreventMargin);
	Io(ar, m_sNotchType);
	IoEach(ar, m_nCoverSwitch);
	IoEach(ar, m_dNumbers);
	Io(ar, m_nIntAfterNumbers);
	Io(ar, m_nNotchPos);
	Io(ar, m_dSoundProofHeightRight);
	Io(ar, m_bConduit);
	Io(ar, m_nConduit100[0]);
	Io(ar, m_nConduit125[0]);
	Io(ar, m_nConduit150[0]);
	Io(ar, m_nConduit100[1]);
	Io(ar, m_nConduit125[1]);
	Io(ar, m_nConduit150[1]);
	if (nVersion >= 1)
		Io(ar, m_nExpJointV1);
}

BOOL CBMOption::SaveQmf(const CString& sPath, CString& sMsg) const
{
	try
	{
		CBMOption copy(*this);
		AfxSafeSave(sPath, [&copy](CFile& file) {
			CArchive ar(&file, CArchive::store, kQmfBufferSize);
			copy.Serialize(ar);
			ar.Close();
		});
		return TRUE;
	}
	catch (CException* e)
	{
		sMsg = e->GetErrorMessage();
		e->Delete();
	}
	return FALSE;
}

BOOL CBMOption::LoadQmf(const CString& sPath, CString& sMsg)
{
	// Out of memory while reading: refused like a damaged file.
	return AfxRunToMessage(sMsg, [&]() -> BOOL {
		CBMOption loaded(*this);
		CFile file;
		CFileException fe;
		if (!file.Open(sPath, CFile::modeRead | CFile::shareDenyWrite, &fe))
		{
			sMsg = fe.GetErrorMessage();
			return FALSE;
		}
		CArchive ar(&file, CArchive::load, kQmfBufferSize);
		loaded.Serialize(ar);
		ar.Close();
		file.Close();
		*this = loaded;
		return TRUE;
	});
}

CString CBMOption::GetBMOptItem(long nCode)
{
	return TextAt(kItems, Rows(kItems), nCode - kFirstItemCode);
}

CString CBMOption::GetExpansionJointCoverPos(long nIndex)
{
	return TextAt(kCoverPos, Rows(kCoverPos), nIndex);
}

CString CBMOption::GetParapetType(long nIndex)
{
	return TextAt(kParapet, Rows(kParapet), nIndex);
}

CString CBMOption::GetDrainEstablishType() const
{
	return TextAt(kDrain, Rows(kDrain), m_nDrainType);
}

long CBMOption::GetIdxDrainEstablishType(CString sText)
{
	return IndexOf(kDrain, Rows(kDrain), sText, 0);
}

CString CBMOption::GetTimberQuality(long nIndex)
{
	return TextAt(kTimber, Rows(kTimber), nIndex);
}

long CBMOption::GetIdxTimberQuality(CString sText)
{
	return IndexOf(kTimber, Rows(kTimber), sText, 0);
}

CString CBMOption::GetPosDeckFinisher(long nIndex)
{
	return TextAt(kFinisher, Rows(kFinisher), nIndex);
}

long CBMOption::GetIdxDeckFinisher(CString sText)
{
	return IndexOf(kFinisher, Rows(kFinisher), sText, 0);
}

CString CBMOption::GetNotchPos(long nIndex)
{
	return TextAt(kNotch, Rows(kNotch), nIndex);
}

long CBMOption::GetNotchPos(CString sText)
{
	return IndexOf(kNotch, Rows(kNotch), sText, 0);
}

CString CBMOption::GetRebarManufactureType(long nIndex)
{
	return TextAt(kManufacture, Rows(kManufacture), nIndex);
}

long CBMOption::GetIdxRebarManufactureType(CString sText)
{
	return IndexOf(kManufacture, Rows(kManufacture), sText, 0);
}

CString CBMOption::GetDroppingPrevent(int bHor)
{
	return CString(bHor ? kDroppingHor : kDroppingHorVer);
}

long CBMOption::GetDroppingPrevent(CString sText)
{
	return sText == kDroppingHor ? 1 : 0;
}

CString CBMOption::GetRebarDia(long nIndex, double dFy)
{
	if (nIndex < 0 || nIndex >= kRebarSizes)
		return CString();
	CString s;
	s.Format("%s%d", dFy >= kFyHighStrength ? "H" : "D", kRebarDia[nIndex]);
	return s;
}

long CBMOption::GetRebarDiaIndex(CString sDia)
{
	for (long i = 0; i < kRebarSizes; ++i)
		if (sDia == GetRebarDia(i, kFyHighStrength) || sDia == GetRebarDia(i, 0.0))
			return i;
	return 0;
}

CString CBMOption::GetExpansionJointDia(int bA, long nEnd, double dFy) const
{
	return GetRebarDia(bA ? m_nExpJointRebarA[nEnd] : m_nExpJointRebarB[nEnd], dFy);
}
