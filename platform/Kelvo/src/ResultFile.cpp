// The result file of our solver driver, read back by CFEMLoadSAP2000Output
// and CLoadMidasOutput.  Layout (text, one record per line):
//   VELMO FRAME RESULTS 1
//   TITLE "<model title>"
//   COUNTS JOINTS=<n> ELEMENTS=<n> SETS=<n> CASES=<n>
//   SET <set from 1> NAME="<case or '<combination> MAX|MIN'>"
//   J <joint from 1> dx dy dz rx ry rz fx fy fz mx my mz
//   E <element from 1> <points>
//     <ratio> f1 f2 f3 f4 f5 f6          (one line per point)
//   END
// The first CASES sets are the model's load cases in order, the others the
// combination sets.  Units kN and m; the joint and element values are those
// of CResultForce (ResultForce.h), with the same component order.
#include <Kelvo/FEMAnalysis.h>
#include <Kelvo/FEMLoadSAP2000Output.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/SolverDriver.h>

#include "TextFile.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <new>
#include <sstream>
#include <thread>

using namespace KelvoText;

namespace {

const char kMagic[] = "VELMO FRAME RESULTS 1";

struct SetData
{
	std::string name;
	std::vector<CResultForce> joint;
	std::vector<CResultForce> elem;
};

bool Numbers(std::istringstream& ss, double* v, int n)
{
	for (int i = 0; i < n; ++i)
	{
		std::string tok;
		if (!(ss >> tok) || !ToDouble(tok, v[i]))
			return false;
	}
	std::string extra;
	return !(ss >> extra);
}

long LoadResultFile(CFEMManage* pFEM, const CString& szPath, CString& szError)
{
	if (!pFEM)
	{
		szError = "No model";
		return 0;
	}
	CFEMManage& fem = *pFEM;
	std::vector<std::string> lines;
	if (!ReadFile(szPath, lines, szError))
		return 0;
	size_t ln = 0;
	auto bad = [&](const char* what) {
		szError.Format("%s line %d: %s", szPath, (int)ln, what);
		return 0L;
	};
	if (lines.empty() || lines[0] != kMagic)
		return bad("not a result file of this program");
	const long nj = fem.GetJointSize(), ne = fem.GetElementSize();
	const long nCaseModel = fem.GetLoadCaseSizeOutOfResult();
	long sets = -1, cases = -1;
	std::vector<SetData> data;
	SetData* cur = nullptr;
	bool ended = false;
	for (ln = 2; ln <= lines.size(); ++ln)
	{
		const std::string& text = lines[ln - 1];
		if (text.empty())
			continue;
		std::istringstream ss(text);
		std::string tag;
		ss >> tag;
		if (tag == "TITLE")
			continue;
		if (tag == "END")
		{
			ended = true;
			break;
		}
		if (tag == "COUNTS")
		{
			Line l;
			long j = 0, e = 0;
			if (!Parse(text.substr(6), l) || !ToInt(l.Get("JOINTS"), j) || !ToInt(l.Get("ELEMENTS"), e) ||
			    !ToInt(l.Get("SETS"), sets) || !ToInt(l.Get("CASES"), cases))
				return bad("counts");
			if (j != nj || e != ne)
				return bad("the joints and elements do not match the model");
			if (cases != nCaseModel || sets < cases || sets > cases + 2 * (long)fem.GetComboSize() + 2 * 65536)
				return bad("the load cases do not match the model");
			continue;
		}
		if (sets < 0)
			return bad("counts missing");
		if (tag == "SET")
		{
			std::string rest;
			std::getline(ss, rest);
			Line l;
			if (!Parse(rest, l) || l.number != (long)data.size() + 1 || l.number > sets)
				return bad("set number");
			data.emplace_back();
			cur = &data.back();
			cur->name = l.Get("NAME");
			cur->joint.resize(nj);
			cur->elem.resize(ne);
			continue;
		}
		if (!cur)
			return bad("values before the first set");
		if (tag == "J")
		{
			long j = 0;
			std::string tok;
			ss >> tok;
			double v[12];
			if (!ToInt(tok, j) || j < 1 || j > nj || !Numbers(ss, v, 12))
				return bad("joint values");
			CResultForce& r = cur->joint[j - 1];
			r.m_vDisp = CVector(v[0], v[1], v[2]);
			r.m_vRot = CVector(v[3], v[4], v[5]);
			r.m_vForce = CVector(v[6], v[7], v[8]);
			r.m_vMoment = CVector(v[9], v[10], v[11]);
		}
		else if (tag == "E")
		{
			std::string te, tp;
			long e = 0, np = 0;
			ss >> te >> tp;
			if (!ToInt(te, e) || !ToInt(tp, np) || e < 1 || e > ne || np < 0 || np > CResultForce::kMaxPoint)
				return bad("element record");
			CResultForce& r = cur->elem[e - 1];
			r.m_nPoint = (int)np;
			for (long p = 0; p < np; ++p)
			{
				if (++ln > lines.size())
					return bad("element values cut short");
				std::istringstream sp(lines[ln - 1]);
				double v[7];
				if (!Numbers(sp, v, 7))
					return bad("element values");
				r.m_dRatio[p] = v[0];
				for (int k = 0; k < 6; ++k)
					r.m_dForce[p][k] = v[k + 1];
			}
		}
		else
			return bad("unknown record");
	}
	if (!ended)
		return bad("the file ends before END");
	if ((long)data.size() != sets)
		return bad("fewer sets than announced");
	for (long c = 0; c < cases; ++c)
		if (CString(data[c].name.c_str()) != fem.m_szLCName[c])
			return bad("a load case name does not match the model");

	// Everything read: replace the model's results and result-only names.
	fem.RemoveResultData();
	while (fem.m_szLCName.GetSize() > nCaseModel)
		fem.m_szLCName.RemoveAt(fem.m_szLCName.GetSize() - 1);
	for (long s = 0; s < sets; ++s)
	{
		for (long j = 0; j < nj; ++j)
			*fem.GetJoint((WORD)j)->MakeResultForce(s) = data[s].joint[j];
		for (long e = 0; e < ne; ++e)
			*fem.GetElement((WORD)e)->MakeResultForce(s) = data[s].elem[e];
		if (s >= cases)
			fem.m_szLCName.Add(data[s].name.c_str());
	}
	fem.m_nLoadCaseResult = sets - cases;
	fem.SetOutputLoaded(TRUE);
	return 1;
}

// A value as the result file gives it back.  A normal number or zero is
// written with 17 digits and reads back to itself; the others (infinities,
// not-a-number, subnormals) go through the text as the file would take them.
bool AsReadThroughText(double d, double& out) { return ToDouble(Num(d), out); }

inline bool AsRead(double d, double& out)
{
	if (d == 0.0 || (std::isfinite(d) && std::fabs(d) >= DBL_MIN))
	{
		out = d;
		return true;
	}
	return AsReadThroughText(d, out);
}

bool AsRead(const CVector& v, CVector& out) { return AsRead(v.x, out.x) && AsRead(v.y, out.y) && AsRead(v.z, out.z); }

// A case name as the file's quoted NAME gives it back.
std::string NameAsRead(const CString& sz)
{
	const std::string quoted = Quote(sz);
	return quoted.substr(1, quoted.size() - 2);
}

}  // namespace

// The result sets of a model in the order of its result file: per set the
// twelve joint values of every joint, then per element its points' ratio
// and six forces.  Only a model with a record for every joint and element
// in every set is kept this way.
class CResultTable
{
public:
	std::string szTitle;                // quoted
	std::vector<std::string> arrNames;  // quoted, one a set
	long nJoint = 0, nElem = 0, nSets = 0, nCases = 0;
	std::vector<double> arrJoint;       // nSets * nJoint * 12
	std::vector<unsigned char> arrPoints;  // nSets * nElem
	std::vector<double> arrElem;        // 7 values a point, in record order
};

namespace {

// A model's results as the result file is written from them.
class ModelSource
{
public:
	explicit ModelSource(const CFEMManage& fem) : m_fem(fem), m_nSets(fem.GetTotalResultSize(2)) {}
	long Joints() const { return m_fem.GetJointSize(); }
	long Elements() const { return m_fem.GetElementSize(); }
	long Sets() const { return m_nSets; }
	long Names() const { return m_fem.GetLoadCaseSize(); }
	long Cases() const { return m_fem.GetLoadCaseSizeOutOfResult(); }
	std::string Title() const { return Quote(m_fem.m_szTitle); }
	std::string Name(long s) const { return Quote(m_fem.m_szLCName[s]); }
	// False when the joint has no record in the set.
	bool Joint(long s, long j, double v[12]) const
	{
		const CResultForce* r = m_fem.GetJoint((WORD)j)->GetResultForce(s);
		if (!r)
			return false;
		for (int t = 0; t < 4; ++t)
		{
			const CVector& c = r->GetVector(t);
			v[3 * t] = c.x;
			v[3 * t + 1] = c.y;
			v[3 * t + 2] = c.z;
		}
		return true;
	}
	// The element's record in the set, or null.
	const CResultForce* Element(long s, long e) const { return m_fem.GetElement((WORD)e)->GetResultForce(s); }

private:
	const CFEMManage& m_fem;
	long m_nSets;
};

// A kept table as the result file is written from it.
class TableSource
{
public:
	explicit TableSource(const CResultTable& t) : m_t(t) {}
	long Joints() const { return m_t.nJoint; }
	long Elements() const { return m_t.nElem; }
	long Sets() const { return m_t.nSets; }
	long Names() const { return (long)m_t.arrNames.size(); }
	long Cases() const { return m_t.nCases; }
	std::string Title() const { return m_t.szTitle; }
	std::string Name(long s) const { return m_t.arrNames[(size_t)s]; }
	bool Joint(long s, long j, double v[12]) const
	{
		const double* p = &m_t.arrJoint[((size_t)s * m_t.nJoint + j) * 12];
		std::copy(p, p + 12, v);
		return true;
	}
	// The points of element records in file order: called for every set and
	// element in turn.
	const double* NextElement(int& nPoint) const
	{
		nPoint = m_t.arrPoints[m_nNext++];
		const double* p = m_t.arrElem.data() + m_nValue;
		m_nValue += (size_t)nPoint * 7;
		return p;
	}

private:
	const CResultTable& m_t;
	mutable size_t m_nNext = 0, m_nValue = 0;
};

void AppendElement(std::string& o, long e, int nPoint, const double* pRatio, const double (*pForce)[6])
{
	o += "E " + std::to_string(e + 1) + " " + std::to_string(nPoint) + "\n";
	for (int p = 0; p < nPoint; ++p)
	{
		o += "  ";
		AppendNum(o, pRatio[p]);
		for (int k = 0; k < 6; ++k)
		{
			o += ' ';
			AppendNum(o, pForce[p][k]);
		}
		o += "\n";
	}
}

void AppendElement(std::string& o, long s, long e, const ModelSource& src)
{
	if (const CResultForce* r = src.Element(s, e))
		AppendElement(o, e, r->m_nPoint, r->m_dRatio, r->m_dForce);
}

void AppendElement(std::string& o, long, long e, const TableSource& src)
{
	int nPoint = 0;
	const double* p = src.NextElement(nPoint);
	double ratio[CResultForce::kMaxPoint];
	double force[CResultForce::kMaxPoint][6];
	for (int i = 0; i < nPoint; ++i)
	{
		ratio[i] = p[7 * i];
		std::copy(p + 7 * i + 1, p + 7 * i + 7, force[i]);
	}
	AppendElement(o, e, nPoint, ratio, force);
}

// The text of the result file, from a model or from a kept table.
template <class Source>
BOOL ResultText(const Source& src, std::string& o, CString& szError)
{
	const long nj = src.Joints(), ne = src.Elements();
	const long sets = src.Sets();
	if (sets > src.Names())
	{
		szError = "The model has more result sets than case names";
		return FALSE;
	}
	o = std::string(kMagic) + "\n";
	o += "TITLE " + src.Title() + "\n";
	o += "COUNTS JOINTS=" + std::to_string(nj) + " ELEMENTS=" + std::to_string(ne) + " SETS=" + std::to_string(sets) +
	     " CASES=" + std::to_string(src.Cases()) + "\n";
	for (long s = 0; s < sets; ++s)
	{
		o += "SET " + std::to_string(s + 1) + " NAME=" + src.Name(s) + "\n";
		for (long j = 0; j < nj; ++j)
		{
			double v[12];
			if (!src.Joint(s, j, v))
				continue;
			o += "J " + std::to_string(j + 1);
			for (double c : v)
			{
				o += ' ';
				AppendNum(o, c);
			}
			o += "\n";
		}
		for (long e = 0; e < ne; ++e)
			AppendElement(o, s, e, src);
	}
	o += "END\n";
	return TRUE;
}

// A record made empty to the byte, padding and all, as a new one is.
void EmptyRecord(CResultForce& r)
{
	std::memset(static_cast<void*>(&r), 0, sizeof(CResultForce));
	new (&r) CResultForce;
}

long LoadSolvedModel(CFEMManage* pFEM, const CFEMManage& solved, CString& szError, CFEMManage* pTake = nullptr,
                     std::shared_ptr<const CResultTable>* pTable = nullptr)
{
	if (!pFEM)
	{
		szError = "No model";
		return 0;
	}
	CFEMManage& fem = *pFEM;
	auto bad = [&](const char* what) {
		szError.Format("the solved model: %s", what);
		return 0L;
	};
	// The records are read straight into the model, so it cannot be its own
	// solved model.
	if (&solved == pFEM)
		return bad("it is the model that takes the results");
	// The checks of the writer and then of the reader, in their order.
	const long sets = solved.GetTotalResultSize(2);
	if (sets > solved.GetLoadCaseSize())
		return bad("The model has more result sets than case names");
	const long nj = fem.GetJointSize(), ne = fem.GetElementSize();
	const long nCaseModel = fem.GetLoadCaseSizeOutOfResult();
	const long cases = solved.GetLoadCaseSizeOutOfResult();
	if (solved.GetJointSize() != nj || solved.GetElementSize() != ne)
		return bad("the joints and elements do not match the model");
	if (cases != nCaseModel || sets < cases || sets > cases + 2 * (long)fem.GetComboSize() + 2 * 65536)
		return bad("the load cases do not match the model");
	// Every record as read back: a joint keeps its four vectors, an element
	// its points; a missing record reads as an empty one.  The records are
	// checked first, so that a model the reader refuses keeps its results,
	// and then read straight into the model.
	const auto jointAsRead = [](const CResultForce& r, CResultForce& o) {
		return AsRead(r.m_vDisp, o.m_vDisp) && AsRead(r.m_vRot, o.m_vRot) && AsRead(r.m_vForce, o.m_vForce) &&
		       AsRead(r.m_vMoment, o.m_vMoment);
	};
	const auto elemAsRead = [](const CResultForce& r, CResultForce& o) {
		o.m_nPoint = r.m_nPoint;
		for (int p = 0; p < r.m_nPoint; ++p)
		{
			bool ok = AsRead(r.m_dRatio[p], o.m_dRatio[p]);
			for (int k = 0; k < CResultForce::kForce; ++k)
				ok = ok && AsRead(r.m_dForce[p][k], o.m_dForce[p][k]);
			if (!ok)
				return false;
		}
		return true;
	};
	// The solved model's records can be taken as they are when each is, to
	// the byte, the record that reading would make: a record for every
	// joint and element in every set and no more, every value one that
	// reads back as itself, the rest of the record empty.  The table of the
	// file's values is filled on the way.
	bool bTake = pTake != nullptr && pTable != nullptr;
	auto table = std::make_shared<CResultTable>();
	const auto sameAsRead = [](const CResultForce& r, CResultForce& o) {
		return std::memcmp(&r, &o, sizeof(CResultForce)) == 0;
	};
	if (bTake)
	{
		for (long j = 0; j < nj && bTake; ++j)
			bTake = solved.GetJoint((WORD)j)->GetResultSize() == sets;
		for (long e = 0; e < ne && bTake; ++e)
			bTake = solved.GetElement((WORD)e)->GetResultSize() == sets;
		if (bTake)
		{
			table->arrJoint.reserve((size_t)sets * nj * 12);
			table->arrPoints.reserve((size_t)sets * ne);
			// What the element records hold, not their room: most carry a
			// few of their kMaxPoint points.
			size_t nPoints = 0;
			for (long e = 0; e < ne; ++e)
				for (long s = 0; s < sets; ++s)
					if (const CResultForce* r = solved.GetElement((WORD)e)->GetResultForce(s))
						nPoints += (size_t)std::clamp(r->m_nPoint, 0, (int)CResultForce::kMaxPoint);
			table->arrElem.reserve(nPoints * 7);
		}
	}
	{
		CResultForce check;
		for (long s = 0; s < sets; ++s)
		{
			for (long j = 0; j < nj; ++j)
				if (const CResultForce* r = solved.GetJoint((WORD)j)->GetResultForce(s))
				{
					if (bTake)
						EmptyRecord(check);
					if (!jointAsRead(*r, check))
						return bad("joint values");
					if (bTake && (bTake = sameAsRead(*r, check)))
						for (int t = 0; t < 4; ++t)
						{
							const CVector& v = r->GetVector(t);
							table->arrJoint.push_back(v.x);
							table->arrJoint.push_back(v.y);
							table->arrJoint.push_back(v.z);
						}
				}
				else
					bTake = false;
			for (long e = 0; e < ne; ++e)
				if (const CResultForce* r = solved.GetElement((WORD)e)->GetResultForce(s))
				{
					if (r->m_nPoint < 0 || r->m_nPoint > CResultForce::kMaxPoint)
						return bad("element record");
					if (bTake)
						EmptyRecord(check);
					if (!elemAsRead(*r, check))
						return bad("element values");
					if (bTake && (bTake = sameAsRead(*r, check)))
					{
						table->arrPoints.push_back((unsigned char)r->m_nPoint);
						for (int p = 0; p < r->m_nPoint; ++p)
						{
							table->arrElem.push_back(r->m_dRatio[p]);
							for (int k = 0; k < 6; ++k)
								table->arrElem.push_back(r->m_dForce[p][k]);
						}
					}
				}
				else
					bTake = false;
		}
	}
	for (long c = 0; c < cases; ++c)
		if (CString(NameAsRead(solved.m_szLCName[c]).c_str()) != fem.m_szLCName[c])
			return bad("a load case name does not match the model");

	// The results removed, every record made below is a new, empty one.
	fem.RemoveResultData();
	while (fem.m_szLCName.GetSize() > nCaseModel)
		fem.m_szLCName.RemoveAt(fem.m_szLCName.GetSize() - 1);
	if (bTake)
	{
		table->szTitle = Quote(solved.m_szTitle);
		for (long s = 0; s < sets; ++s)
			table->arrNames.push_back(Quote(solved.m_szLCName[s]));
		table->nJoint = nj;
		table->nElem = ne;
		table->nSets = sets;
		table->nCases = cases;
		for (long j = 0; j < nj; ++j)
			fem.GetJoint((WORD)j)->TakeResults(*pTake->GetJoint((WORD)j));
		for (long e = 0; e < ne; ++e)
			fem.GetElement((WORD)e)->TakeResults(*pTake->GetElement((WORD)e));
		pTake->SetOutputLoaded(FALSE);
		*pTable = std::move(table);
	}
	for (long s = 0; s < sets && !bTake; ++s)
	{
		for (long j = 0; j < nj; ++j)
		{
			CResultForce* o = fem.GetJoint((WORD)j)->MakeResultForce(s);
			if (const CResultForce* r = solved.GetJoint((WORD)j)->GetResultForce(s))
				jointAsRead(*r, *o);
		}
		for (long e = 0; e < ne; ++e)
		{
			CResultForce* o = fem.GetElement((WORD)e)->MakeResultForce(s);
			if (const CResultForce* r = solved.GetElement((WORD)e)->GetResultForce(s))
				elemAsRead(*r, *o);
		}
		if (s >= cases)
			fem.m_szLCName.Add(NameAsRead(solved.m_szLCName[s]).c_str());
	}
	for (long s = cases; s < sets && bTake; ++s)
		fem.m_szLCName.Add(NameAsRead(solved.m_szLCName[s]).c_str());
	fem.m_nLoadCaseResult = sets - cases;
	fem.SetOutputLoaded(TRUE);
	return 1;
}

// The one writer of result files in the background.
class BackgroundWriter
{
public:
	~BackgroundWriter() { Wait(); }

	void Start(std::vector<CResultFileWriter::Job> jobs, CResultFileWriter::Done fnDone)
	{
		std::lock_guard<std::mutex> start(m_start);
		Wait();
		std::lock_guard<std::mutex> join(m_join);
		{
			std::lock_guard<std::mutex> lock(m_lock);
			m_bBusy = true;
		}
		// The folder of a relative path is the one of the moment the run
		// ended: a later change of the working folder must not send the
		// files elsewhere.  The paths are reported as they were given.
		std::vector<CString> where;
		for (const CResultFileWriter::Job& job : jobs)
		{
			std::error_code ec;
			const std::filesystem::path abs = std::filesystem::absolute(std::string(static_cast<LPCTSTR>(job.szPath)), ec);
			where.push_back(ec ? job.szPath : CString(abs.string().c_str()));
		}
		m_thread = std::thread([this, jobs = std::move(jobs), where = std::move(where), fnDone = std::move(fnDone)] {
			CStringArray arrFailed, arrError;
			for (size_t i = 0; i < jobs.size(); ++i)
			{
				const CResultFileWriter::Job& job = jobs[i];
				CString szError;
				std::string szText;
				const BOOL bText = job.pTable ? ResultText(TableSource(*job.pTable), szText, szError)
				                   : job.pModel ? ResultText(ModelSource(*job.pModel), szText, szError)
				                                : FALSE;
				if (!bText || !WriteFileAtomically(where[i], szText, szError))
				{
					arrFailed.Add(job.szPath);
					arrError.Add(job.pModel || job.pTable ? szError : CString("No model"));
				}
			}
			if (fnDone)
				fnDone(arrFailed, arrError);
			std::lock_guard<std::mutex> lock(m_lock);
			m_bBusy = false;
		});
	}

	void Wait()
	{
		std::lock_guard<std::mutex> lock(m_join);
		if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
			m_thread.join();
	}

	bool IsBusy()
	{
		std::lock_guard<std::mutex> lock(m_lock);
		return m_bBusy;
	}

private:
	std::mutex m_start, m_join, m_lock;
	std::thread m_thread;
	bool m_bBusy = false;
};

BackgroundWriter& Writer()
{
	static BackgroundWriter w;
	return w;
}

}  // namespace

void CResultFileWriter::Start(std::vector<Job> jobs, Done fnDone) { Writer().Start(std::move(jobs), std::move(fnDone)); }

void CResultFileWriter::Wait() { Writer().Wait(); }

bool CResultFileWriter::IsBusy() { return Writer().IsBusy(); }

BOOL CSolverDriver::WriteResultFile(const CFEMManage& fem, const CString& szOutput, CString& szError)
{
	std::string o;
	if (!ResultText(ModelSource(fem), o, szError))
		return FALSE;
	return WriteFileAtomically(szOutput, o, szError) ? TRUE : FALSE;
}

BOOL CSolverDriver::RunModel(CFEMManage& fem, const CString& szOutput, CString& szError)
{
	CFEMAnalysis fa(nullptr, &fem);
	if (!fa.RunFemAnalysisOnASolver(0))
	{
		szError = fa.GetErrorText();
		// An error report in place of results: the reader refuses it.
		WriteFileAtomically(szOutput, "* E R R O R *  " + std::string(szError.GetString()) + "\n", szError);
		szError = fa.GetErrorText();
		return FALSE;
	}
	return WriteResultFile(fem, szOutput, szError);
}

BOOL CSolverDriver::SolveSap2000Input(const CString& szInput, CFEMManage& fem, CString& szError)
{
	if (!ReadSap2000Input(szInput, fem, szError))
		return FALSE;
	return SolveModel(fem, szError);
}

BOOL CSolverDriver::SolveModel(CFEMManage& fem, CString& szError)
{
	CFEMAnalysis fa(nullptr, &fem);
	if (!fa.RunFemAnalysisOnASolver(0))
	{
		szError = fa.GetErrorText();
		return FALSE;
	}
	return TRUE;
}

BOOL CSolverDriver::RunSap2000Input(const CString& szInput, const CString& szOutput, CString& szError)
{
	CFEMManage fem;
	if (!ReadSap2000Input(szInput, fem, szError))
		return FALSE;
	return RunModel(fem, szOutput, szError);
}

CFEMLoadSAP2000Output::CFEMLoadSAP2000Output(CFEMManage* pFEM, int, void*, void*) : m_pFEM(pFEM) {}

long CFEMLoadSAP2000Output::LoadData(CString& szPath) { return LoadResultFile(m_pFEM, szPath, m_szError); }

long CFEMLoadSAP2000Output::LoadSolved(const CFEMManage& solved) { return LoadSolvedModel(m_pFEM, solved, m_szError); }

long CFEMLoadSAP2000Output::TakeSolved(CFEMManage& solved, std::shared_ptr<const CResultTable>& pTable)
{
	pTable.reset();
	return LoadSolvedModel(m_pFEM, solved, m_szError, &solved, &pTable);
}

CLoadMidasOutput::CLoadMidasOutput(CFEMManage* pFEM, void*) : m_pFEM(pFEM) {}

long CLoadMidasOutput::LoadData(CString& szPath) { return LoadResultFile(m_pFEM, szPath, m_szError); }
