/*
 * Turns the bridge and its calculation data into a line-based text in code page 949, and puts such
 * text back into the same objects. WriteText checks texts and counts first, then emits comment
 * lines and value lines through CWriter, with reals going through FormatReal. Reading is a state
 * machine: CReader::ParseLine takes one data line per call, and m_nStep, m_nIndex and m_nCount
 * remember between calls which line comes next. The lines carry no keys, so the order of the
 * Values and TextLine calls in WriteText and the step numbers in ParseLine form one contract and
 * must change together. The reader stores straight into the model as it goes.
 */
#include "Velmo2010/shell/exchange/BtxFile.h"

#include "Velmo2010/shell/exchange/ExchangeAngle.h"

#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/bridge/SlabPlanDims.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

namespace velmo_btx
{
namespace
{
// Scale of the file's values against the stored ones (file = stored / factor).
constexpr double kWeightFactor = 10000.0;
// The writer divides by these factors and the reader multiplies by them through Field::dScale. A
// stored 0.5 is written as 50 here and read back as 0.5; with kForceFactor a stored 7.5 is written
// as 0.75.
constexpr double kWalkwayFactor = 0.01;
constexpr double kForceFactor = 10.0;

// The carriage return counts as a blank so that TrimLine also removes the one left at the end of a
// CR LF line. The line feed is left out; SplitWords adds it for itself.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// One whitespace-separated word list of a data line.
std::vector<std::string> SplitWords(const std::string& s)
{
	// An empty or all-blank line gives an empty list, so callers must test for that before they
	// use the first or last word.
	std::vector<std::string> out;
	size_t i = 0;
	while (i < s.size())
	{
		while (i < s.size() && (IsBlank(s[i]) || s[i] == '\n' || s[i] == '\v' || s[i] == '\f'))
			++i;
		size_t j = i;
		while (j < s.size() && !(IsBlank(s[j]) || s[j] == '\n' || s[j] == '\v' || s[j] == '\f'))
			++j;
		if (j > i)
			out.emplace_back(s.substr(i, j - i));
		i = j;
	}
	return out;
}

// A real at the start of the word as "%lf" reads it: bConsumed when the
// whole word was the number.  FALSE when it does not begin with one.
BOOL ParseRealPrefix(const std::string& w, double& d, bool& bConsumed)
{
	const char* b = w.data();
	const char* e = b + w.size();
	// std::from_chars accepts a leading minus but no leading plus, so the plus is stepped over
	// here.
	if (b < e && *b == '+')
		++b;
	const auto r = std::from_chars(b, e, d, std::chars_format::general);
	// from_chars leaves d untouched when the number does not fit, so d gets a value that the
	// callers' isfinite tests reject. The word still counts as consumed: a support angle of
	// "1e999" is then reported as damage and not taken for a part of the name.
	if (r.ec == std::errc::result_out_of_range)
	{
		d = HUGE_VAL;  // not finite: damage
		bConsumed = true;
		return TRUE;
	}
	if (r.ec != std::errc())
		return FALSE;
	bConsumed = r.ptr == e;
	return TRUE;
}

// Reads a decimal integer at the start of the word: "12.5" gives 12 with bConsumed false. When
// bRange is set, the result is TRUE but n has not been assigned, so the caller must look at bRange
// before it uses n.
BOOL ParseLongPrefix(const std::string& w, long long& n, bool& bConsumed, bool& bRange)
{
	const char* b = w.data();
	const char* e = b + w.size();
	if (b < e && *b == '+')
		++b;
	const auto r = std::from_chars(b, e, n);
	bRange = r.ec == std::errc::result_out_of_range;
	if (r.ec != std::errc() && !bRange)
		return FALSE;
	bConsumed = r.ptr == e;
	return TRUE;
}

// TRUE when the entire word is one number, which need not be an integer: "12.5" passes, "12m" does
// not. Steps 12 and 32 use it to tell trailing numbers from the words of a name.
BOOL IsWholeNumber(const std::string& w)
{
	double d = 0.0;
	bool bAll = false;
	return ParseRealPrefix(w, d, bAll) && bAll;
}

// A line's values in order, "%d" or "%lf" each: filled from the front as
// far as the words allow; the fields after the first that does not parse
// keep their values.  FALSE (damage) for a real that is not finite or an
// integer out of range.
struct Field
{
	// One of the three pointers must be set: ScanFields tests pReal, then pInt, and takes pLong
	// for granted after that. The pointers refer to the caller's variables, which must outlive the
	// scan. dScale applies to reals only.
	double* pReal = nullptr;
	int* pInt = nullptr;
	long* pLong = nullptr;
	double dScale = 1.0;
};

Field Real(double& d, double dScale = 1.0)
{
	Field f;
	f.pReal = &d;
	f.dScale = dScale;
	return f;
}
Field Int(int& n)
{
	Field f;
	f.pInt = &n;
	return f;
}
Field Long(long& n)
{
	Field f;
	f.pLong = &n;
	return f;
}

// nFirst is the number of leading words to skip, which step 32 uses to pass over a title. Values
// are stored one by one, so after FALSE the fields ahead of the bad word already hold their new
// values.
BOOL ScanFields(const std::vector<std::string>& words, size_t nFirst, std::initializer_list<Field> fields, CString& sMsg)
{
	size_t w = nFirst;
	for (const Field& f : fields)
	{
		// A short line is no error. With four fields and the line "1 2", the last two keep what
		// they held, which is why callers preset their local variables.
		if (w >= words.size())
			return TRUE;
		bool bAll = false;
		if (f.pReal != nullptr)
		{
			double d = 0.0;
			if (!ParseRealPrefix(words[w], d, bAll))
				return TRUE;
			// from_chars also accepts the words "inf" and "nan", so a successful parse does not
			// yet mean a usable value.
			if (!std::isfinite(d))
			{
				sMsg.Format("A value is not a finite number (%s).", words[w].c_str());
				return FALSE;
			}
			*f.pReal = d * f.dScale;
		}
		else
		{
			long long n = 0;
			bool bRange = false;
			if (!ParseLongPrefix(words[w], n, bAll, bRange))
				return TRUE;
			// The bounds are those of a 32-bit int, which is also the size of long on Windows, so
			// the casts below lose nothing.
			if (bRange || n < -2147483648LL || n > 2147483647LL)
			{
				sMsg.Format("A whole number is out of range (%s).", words[w].c_str());
				return FALSE;
			}
			if (f.pInt != nullptr)
				*f.pInt = static_cast<int>(n);
			else
				*f.pLong = static_cast<long>(n);
		}
		// A word that is a number only in part ends the scan after its number is stored. For an
		// integer field, "12.5 7" stores 12 and leaves the next field as it was.
		if (!bAll)
			return TRUE;
		++w;
	}
	return TRUE;
}

// A count line: one whole number within [0, nMax] (nMin for the spans and girders).
BOOL ScanCount(const std::string& line, long nMin, long nMax, const char* szWhat, long& nOut, CString& sMsg)
{
	// Only the first word counts and anything after its digits is ignored. nOut is assigned on
	// success alone, so a refused count never reaches a loop bound or an array size.
	const std::vector<std::string> words = SplitWords(line);
	long n = -1;
	bool bGot = false;
	if (!words.empty())
	{
		long long v = 0;
		bool bAll = false, bRange = false;
		if (ParseLongPrefix(words[0], v, bAll, bRange) && !bRange && v >= -2147483648LL && v <= 2147483647LL)
		{
			n = static_cast<long>(v);
			bGot = true;
		}
	}
	if (!bGot || n < nMin || n > nMax)
	{
		sMsg.Format("The number of %s (%s) is not between %ld and %ld.", szWhat, words.empty() ? "" : words[0].c_str(), nMin,
		            nMax);
		return FALSE;
	}
	nOut = n;
	return TRUE;
}

std::string Bytes(const CString& s) { return std::string(s.GetString(), static_cast<size_t>(s.GetLength())); }

// ---- writing ---------------------------------------------------------------------

class CWriter
{
public:
	// Keeps references to the caller's output and message, so both must outlive the writer. Lines
	// are appended; clearing the output is up to the caller.
	CWriter(std::string& out, CString& sMsg) : m_out(out), m_msg(sMsg) {}

	// A line as it stands (UTF-8); FALSE when code page 949 cannot carry it.
	BOOL Line(const CString& s, const char* szField)
	{
		std::string cp;
		if (!AfxUtf8ToCp949(s.GetString(), static_cast<size_t>(s.GetLength()), cp))
		{
			m_msg.Format("%s holds a character that the file's code page cannot carry: %s", szField, s.GetString());
			return FALSE;
		}
		// The line feed goes in front of every line but the first, so the output does not end with
		// one.
		if (m_bAny)
			m_out += '\n';
		m_out += cp;
		m_bAny = true;
		return TRUE;
	}
	BOOL Comment(const char* sz) { return Line(CString(sz), "A comment"); }
	// A text value on a line of its own: what the reader cannot take back
	// the same is refused.
	BOOL TextLine(const CString& s, const char* szField)
	{
		if (!CheckText(s, szField, TRUE))
			return FALSE;
		return Line(s, szField);
	}
	// Tests a text without writing it. bWholeLine is TRUE for a text that has a line to itself and
	// FALSE for one that is followed by numbers on its line, which therefore cannot be mistaken
	// for the closing END line.
	BOOL CheckText(const CString& s, const char* szField, BOOL bWholeLine)
	{
		const std::string b = Bytes(s);
		if (b.find('\n') != std::string::npos || b.find('\r') != std::string::npos)
			return Fail(szField, "holds a line break");
		// The reader trims support names and load titles when it cuts them off their numbers, so
		// outer blanks would not survive a round trip.
		if (!b.empty() && (IsBlank(b.front()) || IsBlank(b.back())))
			return Fail(szField, "begins or ends with a blank");
		// Comment lines in the file start with this character.
		if (!b.empty() && b.front() == ';')
			return Fail(szField, "begins with \";\"");
		if (bWholeLine && b == "END")
			return Fail(szField, "is \"END\"");
		std::string cp;
		if (!AfxUtf8ToCp949(b.data(), b.size(), cp))
			return Fail(szField, "holds a character that the file's code page cannot carry");
		return TRUE;
	}
	// The result is always FALSE, so a check can set the message and give up in one statement.
	BOOL Fail(const char* szField, const char* szWhy)
	{
		m_msg.Format("%s %s; the bridge information file cannot carry it.", szField, szWhy);
		return FALSE;
	}
	BOOL Values(std::initializer_list<std::string> values)
	{
		std::string s;
		for (const std::string& v : values)
		{
			if (!s.empty())
				s += ' ';
			s += v;
		}
		return Line(CString(s.c_str()), "A value line");
	}

private:
	std::string& m_out;
	CString& m_msg;
	bool m_bAny = false;
};

std::string I(long n) { return std::to_string(n); }
std::string R(double d) { return FormatReal(d); }

const char* const kSide[2] = {"좌측", "우측"};
}  // namespace

// Gives the shortest text, from six significant digits up, that reads back as exactly the same
// double. 12.5 is done at six digits; 1234567 would become 1.23457e+06 there, fails the
// comparison, and comes out as 1234567 at seven. Non-finite values are handled first because a NaN
// never equals itself; ScanFields refuses the words they produce.
std::string FormatReal(double d)
{
	if (!std::isfinite(d))
		return std::isnan(d) ? "nan" : (d > 0 ? "inf" : "-inf");
	char buf[64];
	for (int prec = 6; prec <= 17; ++prec)
	{
		const auto r = std::to_chars(buf, buf + sizeof(buf), d, std::chars_format::general, prec);
		std::string s(buf, r.ptr);
		double back = 0.0;
		std::from_chars(s.data(), s.data() + s.size(), back, std::chars_format::general);
		if (back == d)
			return s;
	}
	const auto r = std::to_chars(buf, buf + sizeof(buf), d);
	return std::string(buf, r.ptr);
}

CString TrimLine(const CString& s)
{
	const std::string b = Bytes(s);
	size_t i = 0, j = b.size();
	while (i < j && IsBlank(b[i]))
		++i;
	while (j > i && IsBlank(b[j - 1]))
		--j;
	return CString(b.substr(i, j - i).c_str());
}

namespace
{
BOOL EndsWithNoCase(const std::string& s, const char* ext)
{
	// Only the characters of s are lowered, so ext must be given in lower case. The cast is needed
	// because std::tolower is undefined for negative values, which the bytes of Korean text can
	// be.
	const size_t n = std::strlen(ext);
	if (s.size() < n)
		return FALSE;
	for (size_t i = 0; i < n; ++i)
		if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != ext[i])
			return FALSE;
	return TRUE;
}
}  // namespace

// "a.btx" gives "a.lin"; a path with another ending keeps it, so "a.txt" gives "a.txt.lin".
CString LinPathOf(const CString& sBtxPath)
{
	std::string p = Bytes(sBtxPath);
	if (EndsWithNoCase(p, ".btx"))
		p.resize(p.size() - 4);
	return CString((p + ".lin").c_str());
}

// A saved project keeps its folder and name: "x.brp" becomes "x.btx", and any other ending is kept
// in front of the new one. Without a path the title is used up to the first blank or listed
// character, so "Han River" gives "Han.btx" and an empty title gives ".btx".
CString ProposedBtxName(const CString& sPathName, const CString& sTitle)
{
	std::string p = Bytes(sPathName);
	if (p.empty())
	{
		p = Bytes(sTitle);
		const size_t cut = p.find_first_of(" #%;/\\");
		if (cut != std::string::npos)
			p.resize(cut);
		return CString((p + ".btx").c_str());
	}
	if (EndsWithNoCase(p, ".brp"))
	{
		p.resize(p.size() - 4);
		return CString((p + ".btx").c_str());
	}
	return CString((p + ".btx").c_str());
}

// The output is cleared first and all checks of texts and counts come before the first line, so a
// refusal by those checks leaves it empty. That is also why the results of most later Line and
// Values calls are not looked at.
BOOL WriteText(CDataManage* pData, const CString& sPath, std::string& out, CString& sMsg)
{
	out.clear();
	CDararIzidurApp* pB = pData != nullptr ? pData->GetBridge() : nullptr;
	CCalcData* pC = pData != nullptr ? pData->GetCalcData() : nullptr;
	if (pB == nullptr || pC == nullptr)
	{
		sMsg = "There is no bridge to write.";
		return FALSE;
	}
	CWriter w(out, sMsg);
	// Every text is checked before anything is written, so a refusal names
	// the first field that cannot be carried.
	{
		// The path is written inside a comment line, so only line breaks and characters outside
		// the code page matter; the other rules of CheckText do not apply.
		const std::string p = Bytes(sPath);
		if (p.find('\n') != std::string::npos || p.find('\r') != std::string::npos)
			return w.Fail("The file path", "holds a line break");
		std::string cp;
		if (!AfxUtf8ToCp949(p.data(), p.size(), cp))
			return w.Fail("The file path", "holds a character that the file's code page cannot carry");
	}
	// The first six entries stand in the order of their lines, which the loop further down relies
	// on. The seventh, the bridge grade, is checked here but written much later, in the
	// calculation part.
	const struct
	{
		const CString* p;
		const char* szField;
	} texts[] = {{&pB->m_sNameBridge, "The bridge name"}, {&pB->m_sNameOwner, "The owner"},
	             {&pB->m_sNameConstructor, "The constructor"}, {&pB->m_sNameFabricator, "The fabricator"},
	             {&pB->m_sNameSite, "The site name"}, {&pB->m_sNameDesigner, "The designer"},
	             {&pB->m_sBridgeGrade, "The bridge grade"}};
	for (const auto& t : texts)
		if (!w.CheckText(*t.p, t.szField, TRUE))
			return FALSE;
	const long N = pB->m_nQtyJigan;
	const long G = pB->GetGirdersu();
	const long H = pB->GetQtyHDanNode();
	const long W = pB->GetGuardWallSu();
	const long A = static_cast<long>(pC->m_sAddLoadName.GetSize());
	// These limits are the same ones that ScanCount applies on reading, so a file with any count
	// accepted here can be read again. Spans and girders need at least one; the other counts may
	// be 0.
	if (N < 1 || N > kMaxSpans || G < 1 || G > kMaxGirders || H < 0 || H > kMaxNodes || W < 0 || W > kMaxWalls || A < 0 ||
	    A > kMaxAddLoads)
	{
		sMsg = "The bridge's spans, girders, cross-section nodes, barriers or added loads are more than the file can carry.";
		return FALSE;
	}
	// N spans have N + 1 supports, hence the inclusive bound.
	for (long k = 0; k <= N; ++k)
	{
		CString s;
		s.Format("The name of support %ld", k);
		if (!w.CheckText(pB->m_strJijumName[k], s, FALSE))
			return FALSE;
	}
	for (long a = 0; a < A; ++a)
	{
		CString s;
		s.Format("The title of added load %ld", a + 1);
		if (!w.CheckText(pC->m_sAddLoadName.GetAt(a), s, FALSE))
			return FALSE;
	}

	if (!w.Line(CString("; Delvo 정보파일 - FileName : ") + sPath, "The file path"))
		return FALSE;
	w.Comment("; 버전");
	// The reader passes over this line and the units line without looking at their values.
	w.Values({"0"});
	w.Comment("; 단위");
	w.Values({"SI"});
	w.Comment("; 교량 기본정보 (교량명, 발주처, 시공사, 제작사, 현장명, 설계사)");
	for (int i = 0; i < 6; ++i)
		w.TextLine(*texts[i].p, texts[i].szField);
	w.Comment("; 교량 수치정보");
	w.Comment("; 시점 Station, 슬래브 길이, 시종점 유간, 시종점부 슈위치, 시종점슬래브와 거더끝단과의 거리 ");
	// The array runs from the start end to the far end and is mirrored: gap, slab-to-girder
	// distance and bearing position are 0, 1, 2 at the start and 5, 4, 3 at the end. The file
	// lists them in start and end pairs, so the two indices of each pair add up to 5. Step 8 uses
	// the same order.
	const double* e = pB->m_dDisEnd;
	w.Values({R(pB->m_dStationBridgeStt), R(pB->m_dLengthSlab), R(e[0]), R(e[5]), R(e[2]), R(e[3]), R(e[1]), R(e[4])});
	w.Comment("; 시종점 교대 교각 정보 0 : 교대, 1 : 교각");
	w.Values({I(pB->m_nTypeAbutOrPierAtStt), I(pB->m_nTypeAbutOrPierAtEnd)});
	w.Comment("; 지간수 및 지간길이");
	w.Values({I(N)});
	for (long i = 0; i < N; ++i)
		w.Values({R(pB->m_dLengthJigan[i])});
	w.Comment("; 지점정보 - 지점이름, 지간각도");
	// An empty name is allowed: the line then holds only the angle, and step 12 reads the name
	// back as empty.
	for (long k = 0; k <= N; ++k)
		w.Line(pB->m_strJijumName[k] + " " + CString(R(velmo_exchange::SupportAngleDeg(pB->m_vAngJijum[k])).c_str()),
		       "A support name");
	w.Comment("; 거더정보");
	w.Comment("; 거더개수");
	w.Values({I(G)});
	w.Comment("; 거더정보 - 도로중심에서 거리, 거더상부폭, 거더높이, 선형번호");
	for (long g = 0; g < G; ++g)
	{
		CPlateGirderApp* pG = pB->GetGirder(g);
		// Width and height are derived at the girder's first support and are 0 when there is no
		// section there. They are for information: step 14 reads past them and stores only the
		// distance and the alignment number.
		CPlateBasicIndex* pBx = pG->GetBxOnJijum(0);
		const double dWidth = pBx != nullptr ? pG->GetWidthFlangeUpper(pBx) : 0.0;
		const double dHeight = pBx != nullptr ? pG->GetHeightGirderByStaAng(pBx->GetStation(), 0.0, CDPoint(0, 1), 0, 0) : 0.0;
		w.Values({R(pG->m_dGirderCenter), R(dWidth), R(dHeight), I(pG->m_nLineNum)});
	}
	w.Comment("; 슬래브 정보");
	w.Comment("; 슬래브 좌우측 거리");
	const double dLeft = pB->GetSlabLeft() != nullptr ? pB->GetSlabLeft()->m_dGirderCenter : 0.0;
	const double dRight = pB->GetSlabRight() != nullptr ? pB->GetSlabRight()->m_dGirderCenter : 0.0;
	w.Values({R(dLeft), R(dRight)});
	w.Comment("; 슬래브 좌,우측 높이, 기준 슬래브 두께, 슬래브 돌출길이, 기준두께 위치, 헌치높이, 아스콘 두께");
	const double* s = pB->m_dSlab;
	w.Values({R(s[0]), R(s[2]), R(s[1]), R(s[6]), R(s[6]), R(s[3]), R(s[5])});
	w.Comment("; 선형중심간격 레벨적용");
	w.Values({I(pB->m_cLevelOverLineSpacing)});
	w.Comment("; 횡단 정보");
	w.Comment("; 횡단노드수");
	w.Values({I(H)});
	w.Comment("; 횡단 노드별 정보 - 횡단길이, 방호벽 타입, 횡단 레벨타입, 변화구간 존재여부");
	CPlateBasicIndex* pBx0 = pB->GetGirder(0) != nullptr ? pB->GetGirder(0)->GetBxOnJijum(0) : nullptr;
	for (long i = 0; i < H; ++i)
		w.Values({R(pB->GetLengthHDanDom(pBx0, i)), I(pB->GetValueTypeHDan(i, 1)), I(pB->GetValueTypeHDan(i, 0)),
		          I(pB->GetValueTypeHDan(i, 2))});
	w.Comment("; 방호벽 정보");
	w.Comment("; 방호벽수");
	w.Values({I(W)});
	w.Comment("; 방호벽 데이타 - D1, W1, W2, W3, W4, W5, H1, H2, H3");
	for (long i = 0; i < W; ++i)
	{
		const CCentSeparation* g = pB->GetGuardWall(i);
		w.Values({R(g->m_D1), R(g->m_W1), R(g->m_W2), R(g->m_W3), R(g->m_W4), R(g->m_W5), R(g->m_H1), R(g->m_H2), R(g->m_H3)});
	}
	w.Comment("; 계산관련 정보");
	w.Comment("; 교량의 등급");
	w.TextLine(pB->m_sBridgeGrade, "The bridge grade");
	w.Comment("; 설계속도, 설계중심반경");
	w.Values({R(pC->m_dDesignSpeed), R(pC->m_PartData[2].m_dValue18[3])});
	for (int p = 0; p < 2; ++p)
	{
		const _CALC_PART_TABLE& t = pC->m_PartTable[p];
		w.Comment(p == 0 ? "; 좌측 방음벽 정보 - 존재여부, 단위중량, 높이, 거리" : "; 우측 방음벽 정보 - 존재여부, 단위중량, 높이, 거리");
		w.Values({I(t.m_nSoundWall), R(t.m_dSoundWall[0] / kWeightFactor), R(t.m_dSoundWall[1]), R(t.m_dSoundWall[2])});
	}
	for (int p = 0; p < 2; ++p)
	{
		const _CALC_PART_TABLE& t = pC->m_PartTable[p];
		w.Comment(p == 0 ? "; 좌측 난간 정보 - 존재여부, 단위중량, 높이, 거리" : "; 우측 난간 정보 - 존재여부, 단위중량, 높이, 거리");
		// The railing array holds its distance at 1 and its height at 2, the reverse of the sound
		// wall array, while the file gives height before distance for both. Steps 26 and 27 swap
		// the indices in the same way.
		w.Values({I(t.m_nRailing), R(t.m_dRailing[0] / kWeightFactor), R(t.m_dRailing[2]), R(t.m_dRailing[1])});
	}
	for (int p = 0; p < 2; ++p)
	{
		const _CALC_PART_TABLE& t = pC->m_PartTable[p];
		const _CALC_PART_DATA& d = pC->m_PartData[p];
		CString c;
		c.Format("; %s 보도 정보 - 존재여부, 좌측 단위중량, 우측 단위중량, 거리, %s난간 상단작용 수평력, %s난간 상단작용 수직력", kSide[p],
		         kSide[p], kSide[p]);
		w.Line(c, "A comment");
		w.Values({I(t.m_nSidewalk), R(t.m_dSidewalk[1] / kWalkwayFactor), R(t.m_dSidewalk[2] / kWalkwayFactor),
		          R(t.m_dSidewalkH1), R(d.m_dValue7[6] / kForceFactor), R(d.m_dValue7[5] / kForceFactor)});
	}
	w.Comment("; 기타 옵션 - 좌측군중하중, 우측군중하중, 탱크하중, 트레일러하중, 방호벽 무근콘크리트, 중분대 무근콘크리트");
	w.Values({I(pC->m_PartTable[0].m_nCrowdLoad), I(pC->m_PartTable[1].m_nCrowdLoad), I(pC->m_nTank), I(pC->m_nTankTrailer),
	          I(pC->m_nUnitWtBarrier), I(pC->m_nUnitWtMedian)});
	w.Comment("; 부가하중 존재여부, 개수");
	w.Values({I(pC->m_nAfterMedian[0]), I(A)});
	w.Comment("; 부가하중 제목,거리,단위중량");
	for (long a = 0; a < A; ++a)
	{
		// The name array sets the number of loads. The distance and weight arrays may be shorter,
		// and a missing entry is written as 0.
		const double dDis = a < pC->m_dAddLoadDis.GetSize() ? pC->m_dAddLoadDis.GetAt(a) : 0.0;
		const double dMag = a < pC->m_dAddLoadMag.GetSize() ? pC->m_dAddLoadMag.GetAt(a) : 0.0;
		std::string line = Bytes(pC->m_sAddLoadName.GetAt(a));
		line += ' ';
		line += R(dDis);
		line += ' ';
		line += R(dMag / kWeightFactor);
		w.Line(CString(line.c_str()), "An added load");
	}
	w.Comment("; 횡방향 설계 정보 - 횡분배 실행위치, 활하중 재하방법, 설계차로폭 사용자길이, DB하중 연석에서 거리, 연석없는구간 단부적용, 풍하중 적용");
	w.Values({I(pC->m_nBeforePlace[0]), I(pC->m_nLiveLoadPlace), R(pC->m_dLaneWidth), R(pC->m_dBeforeLaneWidth),
	          I(pC->m_nBeforeLane[0]), I(pC->m_nBeforeLane[1])});
	w.Comment("; 모델링시 부속설비 하중");
	w.Values({R(pC->GetAttachmentLoad())});
	w.Values({"END"});
	return TRUE;
}

// ---- reading ---------------------------------------------------------------------

void CReader::Advance(int nNext)
{
	// The index restarts with each step because counted sections use it to address their entries
	// from 0.
	m_nStep = nNext;
	m_nIndex = 0;
}

// Called after a count line with the step of the section's own lines. EnterCounted(19, 4) stays on
// step 19 for four lines; EnterCounted(19, 0) goes on to step 20. Without that skip the next line
// would be read as an entry that does not exist.
void CReader::EnterCounted(int nStep, long nCount)
{
	m_nCount = nCount;
	m_nIndex = 0;
	// A section of no lines is skipped: the next data line is the one after it.
	m_nStep = nCount > 0 ? nStep : nStep + 1;
}

// Takes one data line and stores it according to the current step. The data root must have a
// bridge and calculation data, as neither is tested here. On FALSE the step does not move, but
// earlier lines and perhaps part of this one are already in the model. Text steps store sLine
// exactly as it is passed in.
BOOL CReader::ParseLine(const CString& sLine, CString& sMsg)
{
	CDararIzidurApp* pB = m_pData->GetBridge();
	CCalcData* pC = m_pData->GetCalcData();
	const std::string line = Bytes(sLine);
	const std::vector<std::string> words = SplitWords(line);
	// Steps that take a single line break out of the switch and advance at the bottom. Counted
	// steps and count lines set the next step themselves and return, so a break there would
	// advance twice.
	switch (m_nStep)
	{
	case 0:  // version
	case 1:  // units
		Advance(m_nStep + 1);
		return TRUE;
	case 2:
		pB->m_sNameBridge = sLine;
		break;
	case 3:
		pB->m_sNameOwner = sLine;
		break;
	case 4:
		pB->m_sNameConstructor = sLine;
		break;
	case 5:
		pB->m_sNameFabricator = sLine;
		break;
	case 6:
		pB->m_sNameSite = sLine;
		break;
	case 7:
		pB->m_sNameDesigner = sLine;
		break;
	case 8:
	{
		double* e = pB->m_dDisEnd;
		if (!ScanFields(words, 0,
		                {Real(pB->m_dStationBridgeStt), Real(pB->m_dLengthSlab), Real(e[0]), Real(e[5]), Real(e[2]), Real(e[3]),
		                 Real(e[1]), Real(e[4])},
		                sMsg))
			return FALSE;
		break;
	}
	case 9:
		if (!ScanFields(words, 0, {Long(pB->m_nTypeAbutOrPierAtStt), Long(pB->m_nTypeAbutOrPierAtEnd)}, sMsg))
			return FALSE;
		break;
	case 10:
	{
		long n = 0;
		if (!ScanCount(line, 1, kMaxSpans, "spans", n, sMsg))
			return FALSE;
		// The span count must be stored before the support lines arrive, since step 12 derives its
		// own count from it: 3 spans mean 4 support lines.
		pB->m_nQtyJigan = n;
		EnterCounted(11, n);
		return TRUE;
	}
	case 11:
		if (!ScanFields(words, 0, {Real(pB->m_dLengthJigan[m_nIndex])}, sMsg))
			return FALSE;
		if (++m_nIndex >= m_nCount)
		{
			// The support lines follow: one per support.
			m_nCount = pB->m_nQtyJigan + 1;
			Advance(12);
		}
		return TRUE;
	case 12:
	{
		if (m_nIndex == 0)
			m_nCount = pB->m_nQtyJigan + 1;
		// The last word is the angle when it is a number; the text before it
		// is the name, which may be empty or hold blanks.
		if (!words.empty() && IsWholeNumber(words.back()))
		{
			double d = 0.0;
			bool bAll = false;
			ParseRealPrefix(words.back(), d, bAll);
			if (!std::isfinite(d))
			{
				sMsg.Format("A support angle is not a finite number (%s).", words.back().c_str());
				return FALSE;
			}
			// The search runs from the end because the number may also occur in the name. "P 90
			// 90" gives the name "P 90" and the angle 90.
			const size_t at = line.rfind(words.back());
			pB->m_strJijumName[m_nIndex] = TrimLine(CString(line.substr(0, at).c_str()));
			pB->m_vAngJijum[m_nIndex] = velmo_exchange::DirectionOfDeg(d);
		}
		else
			pB->m_strJijumName[m_nIndex] = sLine;
		if (++m_nIndex >= m_nCount)
			Advance(13);
		return TRUE;
	}
	case 13:
	{
		long n = 0;
		if (!ScanCount(line, 1, kMaxGirders, "girders", n, sMsg))
			return FALSE;
		pB->MakeGirder(n, TRUE);
		EnterCounted(14, n);
		return TRUE;
	}
	case 14:
	{
		// The girder already exists, as step 13 made them all. The line number is preset with its
		// present value, so a line that ends early does not change it.
		CPlateGirderApp* pG = pB->GetGirder(m_nIndex);
		double dWidth = 0.0, dHeight = 0.0;
		int nLine = pG->m_nLineNum;
		if (!ScanFields(words, 0, {Real(pG->m_dGirderCenter), Real(dWidth), Real(dHeight), Int(nLine)}, sMsg))
			return FALSE;
		pG->m_nLineNum = nLine;
		if (++m_nIndex >= m_nCount)
			Advance(15);
		return TRUE;
	}
	case 15:
		// The slab edges must exist before their distances are stored, because the next statement
		// uses both without a test.
		pB->MakeSlab();
		if (!ScanFields(words, 0, {Real(pB->GetSlabLeft()->m_dGirderCenter), Real(pB->GetSlabRight()->m_dGirderCenter)}, sMsg))
			return FALSE;
		// The girders came before: the overhangs follow the edge lines.
		bridge_slab::KeepOverhangsWithEdgeLines(pB);
		break;
	case 16:
	{
		double* s = pB->m_dSlab;
		if (!ScanFields(words, 0, {Real(s[0]), Real(s[2]), Real(s[1]), Real(s[6]), Real(s[6]), Real(s[3]), Real(s[5])}, sMsg))
			return FALSE;
		break;
	}
	case 17:
	{
		// Field has no pointer for a byte, so the value goes through an int that starts with the
		// present setting.
		int n = pB->m_cLevelOverLineSpacing;
		if (!ScanFields(words, 0, {Int(n)}, sMsg))
			return FALSE;
		pB->m_cLevelOverLineSpacing = static_cast<BYTE>(n);
		break;
	}
	case 18:
	{
		long n = 0;
		if (!ScanCount(line, 0, kMaxNodes, "cross-section nodes", n, sMsg))
			return FALSE;
		pB->SetQtyHDanNode(n);
		EnterCounted(19, n);
		return TRUE;
	}
	case 19:
	{
		// The length is preset for the same reason as the other locals: a line without a value
		// writes back the present length. The types stand in the file as 1, 0, 2, the order in
		// which WriteText gives them.
		double dLen = pB->GetLengthHDanByLine(m_nIndex);
		long* t = pB->m_nTypeHDan[m_nIndex];
		if (!ScanFields(words, 0, {Real(dLen), Long(t[1]), Long(t[0]), Long(t[2])}, sMsg))
			return FALSE;
		pB->SetLengthHDanByLine(m_nIndex, dLen);
		if (++m_nIndex >= m_nCount)
			Advance(20);
		return TRUE;
	}
	case 20:
	{
		long n = 0;
		if (!ScanCount(line, 0, kMaxWalls, "barriers", n, sMsg))
			return FALSE;
		// The file carries no barrier names, so the barriers are made with n empty ones.
		CStringArray names;
		names.SetSize(n);
		pB->MakeGuardFence(n, names);
		EnterCounted(21, n);
		return TRUE;
	}
	case 21:
	{
		CCentSeparation* g = pB->GetGuardWall(m_nIndex);
		if (!ScanFields(words, 0,
		                {Real(g->m_D1), Real(g->m_W1), Real(g->m_W2), Real(g->m_W3), Real(g->m_W4), Real(g->m_W5), Real(g->m_H1),
		                 Real(g->m_H2), Real(g->m_H3)},
		                sMsg))
			return FALSE;
		if (++m_nIndex >= m_nCount)
			Advance(22);
		return TRUE;
	}
	case 22:
		pB->m_sBridgeGrade = sLine;
		break;
	case 23:
		if (!ScanFields(words, 0, {Real(pC->m_dDesignSpeed), Real(pC->m_PartData[2].m_dValue18[3])}, sMsg))
			return FALSE;
		break;
	case 24:
	case 25:
	{
		// The left and right sides have a step each, and the step number gives the table index: 24
		// is 0 (left) and 25 is 1 (right). The railing and walkway steps work in the same way.
		_CALC_PART_TABLE& t = pC->m_PartTable[m_nStep - 24];
		if (!ScanFields(words, 0,
		                {Int(t.m_nSoundWall), Real(t.m_dSoundWall[0], kWeightFactor), Real(t.m_dSoundWall[1]), Real(t.m_dSoundWall[2])},
		                sMsg))
			return FALSE;
		break;
	}
	case 26:
	case 27:
	{
		_CALC_PART_TABLE& t = pC->m_PartTable[m_nStep - 26];
		if (!ScanFields(words, 0,
		                {Int(t.m_nRailing), Real(t.m_dRailing[0], kWeightFactor), Real(t.m_dRailing[2]), Real(t.m_dRailing[1])}, sMsg))
			return FALSE;
		break;
	}
	case 28:
	case 29:
	{
		_CALC_PART_TABLE& t = pC->m_PartTable[m_nStep - 28];
		_CALC_PART_DATA& d = pC->m_PartData[m_nStep - 28];
		if (!ScanFields(words, 0,
		                {Int(t.m_nSidewalk), Real(t.m_dSidewalk[1], kWalkwayFactor), Real(t.m_dSidewalk[2], kWalkwayFactor),
		                 Real(t.m_dSidewalkH1), Real(d.m_dValue7[6], kForceFactor), Real(d.m_dValue7[5], kForceFactor)},
		                sMsg))
			return FALSE;
		break;
	}
	case 30:
		if (!ScanFields(words, 0,
		                {Int(pC->m_PartTable[0].m_nCrowdLoad), Int(pC->m_PartTable[1].m_nCrowdLoad), Int(pC->m_nTank),
		                 Int(pC->m_nTankTrailer), Int(pC->m_nUnitWtBarrier), Int(pC->m_nUnitWtMedian)},
		                sMsg))
			return FALSE;
		break;
	case 31:
	{
		int nExist = pC->m_nAfterMedian[0];
		long n = -1;
		// Unlike other value lines, this one must be complete, because the second word decides how
		// many lines the next section has. The existence flag is stored only after the count has
		// been accepted.
		if (words.size() >= 2)
		{
			if (!ScanFields(words, 0, {Int(nExist)}, sMsg))
				return FALSE;
			if (!ScanCount(words[1], 0, kMaxAddLoads, "added loads", n, sMsg))
				return FALSE;
		}
		else
		{
			sMsg = "The line of the added loads gives no count.";
			return FALSE;
		}
		pC->m_nAfterMedian[0] = nExist;
		// All three arrays get the same size before step 32 addresses them by one index.
		pC->m_sAddLoadName.SetSize(n);
		pC->m_dAddLoadDis.SetSize(n);
		pC->m_dAddLoadMag.SetSize(n);
		EnterCounted(32, n);
		return TRUE;
	}
	case 32:
	{
		CString sTitle;
		double dDis = pC->m_dAddLoadDis.GetAt(m_nIndex);
		double dMag = pC->m_dAddLoadMag.GetAt(m_nIndex);
		// A title may hold blanks and digits, so the numbers are taken from the end. "Pipe 2 1.5
		// 2.5" gives the title "Pipe 2", distance 1.5 and a stored weight of 25000. A line with
		// just two numbers gives an empty title.
		if (words.size() >= 2 && IsWholeNumber(words[words.size() - 1]) && IsWholeNumber(words[words.size() - 2]))
		{
			// Distance and unit weight are the last two words, the title the rest.
			const size_t at = line.rfind(words[words.size() - 2], line.rfind(words.back()) - 1);
			sTitle = TrimLine(CString(line.substr(0, at).c_str()));
			if (!ScanFields(words, words.size() - 2, {Real(dDis), Real(dMag, kWeightFactor)}, sMsg))
				return FALSE;
		}
		else
		{
			// When the last two words are not both numbers, the first word alone is the title and
			// the values are read from the second word on. Values that are missing or do not parse
			// keep what the arrays hold.
			if (!words.empty())
				sTitle = CString(words[0].c_str());
			if (!ScanFields(words, 1, {Real(dDis), Real(dMag, kWeightFactor)}, sMsg))
				return FALSE;
		}
		pC->m_sAddLoadName.SetAt(m_nIndex, sTitle);
		pC->m_dAddLoadDis.SetAt(m_nIndex, dDis);
		pC->m_dAddLoadMag.SetAt(m_nIndex, dMag);
		if (++m_nIndex >= m_nCount)
			Advance(33);
		return TRUE;
	}
	case 33:
		if (!ScanFields(words, 0,
		                {Int(pC->m_nBeforePlace[0]), Int(pC->m_nLiveLoadPlace), Real(pC->m_dLaneWidth), Real(pC->m_dBeforeLaneWidth),
		                 Int(pC->m_nBeforeLane[0]), Int(pC->m_nBeforeLane[1])},
		                sMsg))
			return FALSE;
		break;
	case 34:
		// AttachmentLoad() gives access to the stored value itself, which Real needs for its
		// pointer; the writer reads it through GetAttachmentLoad().
		if (!ScanFields(words, 0, {Real(pC->AttachmentLoad())}, sMsg))
			return FALSE;
		break;
	default:
		// Lines after the last step change nothing.
		return TRUE;
	}
	Advance(m_nStep + 1);
	return TRUE;
}
}  // namespace velmo_btx
