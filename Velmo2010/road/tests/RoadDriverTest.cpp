// The road driver run as the road checks run it: on the test bridge saved as
// a person saves it, both pass folders with their sheets, books and
// manifest, and the saved project; on a damaged or missing project the
// loader's message, exit code 2 and nothing written.
#include "Velmo2010/shell/tests/ShellTestEnv.h"

#include "Velmo2010/shell/MainFrame.h"
#include "Velmo2010/shell/VelmoApp.h"
#include "Velmo2010/shell/VelmoDoc.h"

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoCalc/tests/CalcFixture.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <mfc/AfxMessage.h>

#include "testsupport/ScratchDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

namespace road_driver_test
{
struct RoadRun
{
	int nExit = -1;
	QString out, err;
};

RoadRun RunRoad(const QStringList& args, int nSeconds, const QString& sEnv = QString())
{
	QProcess p;
	if (!sEnv.isEmpty())
	{
		QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
		env.insert(sEnv.section('=', 0, 0), sEnv.section('=', 1));
		p.setProcessEnvironment(env);
	}
	p.start(VELMO_ROAD_EXE, args);
	RoadRun r;
	if (!p.waitForStarted(20000))
		return r;
	p.waitForFinished(nSeconds * 1000);
	if (p.state() != QProcess::NotRunning)
	{
		p.kill();
		p.waitForFinished();
		return r;
	}
	r.nExit = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
	r.out = QString::fromUtf8(p.readAllStandardOutput());
	r.err = QString::fromUtf8(p.readAllStandardError());
	return r;
}

// The sample plate-girder bridge of the frame tests (the test bridge with
// its girder plates) saved as a project, its input steps gone through.
void SaveTestBridge(const QString& path)
{
	ShellTestSetUp();
	auto pApp = std::make_unique<CVelmoApp>();
	auto* pFrame = new CMainFrame(pApp.get());
	pApp->SetMainFrame(pFrame);
	AfxSetMainWnd(pFrame);
	ASSERT_TRUE(pFrame->LoadFrame());
	AfxSetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDYES; });
	CVelmoDoc* pDoc = pApp->OpenDocumentFile(nullptr);
	ASSERT_NE(pDoc, nullptr);
	velmo_test::MakeSampleGirderBridge(*pDoc->m_pDataManage, 90.0);
	velmo_test::GivePlates(*pDoc->m_pDataManage);
	pDoc->m_pGeneralBaseStd->GetDlgOfIDD(12060)->SetUsedFlag(TRUE);
	ASSERT_TRUE(pDoc->DoSave(path.toUtf8().constData()));
	pApp->CloseCurrentDocument();
	AfxSetMessageBoxHandler(nullptr);
	delete pFrame;
}

QJsonObject ReadManifest(const QString& path)
{
	QFile f(path);
	if (!f.open(QIODevice::ReadOnly))
		return QJsonObject();
	return QJsonDocument::fromJson(f.readAll()).object();
}

bool IsRect(const QJsonValue& v)
{
	const QJsonArray a = v.toArray();
	return a.size() == 4 && a[2].toDouble() > a[0].toDouble() && a[3].toDouble() > a[1].toDouble();
}
} // namespace road_driver_test

using namespace road_driver_test;

TEST(RoadDriver, TheTestBridgeIsWrittenTwiceWithItsManifestsAndTheSavedProject)
{
	velmo_test::ScratchDir dir("road driver");
	const QString project = QString::fromStdString(dir.File("시험 교량.brp"));
	SaveTestBridge(project);
	ASSERT_TRUE(QFileInfo::exists(project));
	// With VELMO_ROAD_PROJECT_COPY set, the project is kept there to run the road by hand.
	if (const char* keep = std::getenv("VELMO_ROAD_PROJECT_COPY"))
		QFile::copy(project, QString::fromUtf8(keep));
	const QString out = QString::fromStdString(dir.File("road out"));
	const RoadRun run = RunRoad({project, out}, 1500);
	ASSERT_GE(run.nExit, 0) << run.err.toStdString();
	// Every stage ran clean (1 would name the first fault).
	EXPECT_EQ(run.nExit, 0) << run.err.toStdString() << run.out.toStdString();
	EXPECT_TRUE(QFileInfo::exists(out + "/saved.brp"));

	const QStringList stageNames = {"open", "analysis", "design", "sheets", "report", "checklist", "books"};
	for (const QString& name : stageNames)
		EXPECT_TRUE(run.out.contains(QRegularExpression("^stage " + name + " +[0-9.]+ s  [0-9]+", QRegularExpression::MultilineOption)))
		    << name.toStdString() << "\n" << run.out.toStdString();

	long nPages[2] = {0, 0};
	QStringList familyNames[2];
	for (int pass = 0; pass < 2; ++pass)
	{
		const QString folder = out + (pass == 0 ? "/first" : "/second");
		for (const char* sub : {"sheets", "report", "checklist", "books"})
			EXPECT_TRUE(QFileInfo(folder + "/" + sub).isDir()) << sub;
		const QJsonObject m = ReadManifest(folder + "/manifest.json");
		ASSERT_FALSE(m.isEmpty()) << folder.toStdString();
		EXPECT_EQ(m["bridge_type"].toString(), "판형교");
		std::set<QString> stages;
		for (const QJsonValue& s : m["stages"].toArray())
		{
			stages.insert(s["name"].toString());
			EXPECT_GE(s["seconds"].toDouble(), 0.0);
		}
		for (const QString& name : stageNames)
			EXPECT_TRUE(stages.count(name)) << name.toStdString();
		EXPECT_EQ(stages.count("save"), pass == 0 ? 1u : 0u);
		EXPECT_EQ(m["faults"].toArray().isEmpty(), run.nExit == 0);

		const QJsonArray families = m["families"].toArray();
		ASSERT_GE(families.size(), 10);
		for (int i = 0; i < families.size(); ++i)
		{
			const QJsonObject fam = families[i].toObject();
			familyNames[pass] << fam["name"].toString();
			EXPECT_EQ(fam["index"].toInt(), i + 1);
			const QString ff = QString::asprintf("%02d", i + 1);
			const QJsonArray pages = fam["pages"].toArray();
			// A family with pages draws members the bridge has; the plate
			// girders have no turnover girder sheet to draw.
			if (!pages.isEmpty())
			{
				EXPECT_TRUE(fam["has_members"].toBool()) << fam["name"].toString().toStdString();
			}
			if (fam["name"].toString() == "Turnover 거더")
			{
				EXPECT_FALSE(fam["has_members"].toBool());
			}
			for (int k = 0; k < pages.size(); ++k)
			{
				const QJsonObject page = pages[k].toObject();
				EXPECT_EQ(page["page"].toInt(), k + 1);
				const QString file = QString("sheets/%1-%2.dxf").arg(ff).arg(k + 1, 3, 10, QChar('0'));
				if (page["file"].isNull())
					continue;
				++nPages[pass];
				EXPECT_EQ(page["file"].toString(), file);
				EXPECT_TRUE(QFileInfo(folder + "/" + file).size() > 0) << file.toStdString();
				EXPECT_TRUE(IsRect(page["border"])) << file.toStdString();
				// The built-in border: its title block inside the border, its texts found.
				ASSERT_TRUE(IsRect(page["title_block"])) << file.toStdString();
				const QJsonArray b = page["border"].toArray(), t = page["title_block"].toArray();
				EXPECT_GE(t[0].toDouble(), b[0].toDouble());
				EXPECT_LE(t[2].toDouble(), b[2].toDouble());
				EXPECT_FALSE(page["title_texts"].toArray().isEmpty()) << file.toStdString();
			}
			if (!pages.isEmpty())
			{
				EXPECT_TRUE(QFileInfo::exists(folder + "/sheets/" + ff + ".pdf")) << ff.toStdString();
				EXPECT_TRUE(QFileInfo::exists(folder + "/sheets/" + ff + ".png")) << ff.toStdString();
			}
		}
		const QJsonArray books = m["workbooks"].toArray();
		std::set<QString> kinds;
		for (const QJsonValue& w : books)
		{
			kinds.insert(w["kind"].toString());
			const QString file = w["file"].toString();
			EXPECT_TRUE(QFileInfo(folder + "/" + file).size() > 0) << file.toStdString();
			EXPECT_TRUE(file.startsWith(w["kind"].toString() == "book" ? "books/" : w["kind"].toString() + "/"))
			    << file.toStdString();
		}
		EXPECT_TRUE(kinds.count("report"));
		EXPECT_TRUE(kinds.count("checklist"));
		EXPECT_TRUE(kinds.count("book"));
	}
	// A stage that does not end in its time ends the road: exit 1, the stage named.
	// A copy of the curved sample: its sheets take many seconds, where the
	// test bridge's may end within the time given.
	const QString slowProject = QString::fromStdString(dir.File("slow.brp"));
	ASSERT_TRUE(QFile::copy(qEnvironmentVariable("VELMO_SOURCE_DIR") + "/data/samples/sample-curved.brp", slowProject));
	const QString outSlow = QString::fromStdString(dir.File("road slow"));
	const RoadRun slow = RunRoad({slowProject, outSlow}, 300, "VELMO_ROAD_STAGE_SECONDS=1");
	EXPECT_EQ(slow.nExit, 1) << slow.err.toStdString();
	EXPECT_TRUE(slow.err.contains(QRegularExpression("velmo-road: [a-z]+: the stage did not end within 1 s"))) << slow.err.toStdString();

	EXPECT_GT(nPages[0], 20);
	EXPECT_GT(nPages[1], 20);
	// The reopened project has the same sheet families in the same order.
	EXPECT_EQ(familyNames[0], familyNames[1]);
}

TEST(RoadDriver, ADamagedOrMissingProjectIsNamedAndNothingIsWritten)
{
	velmo_test::ScratchDir dir("road-damaged");
	const QString broken = QString::fromStdString(dir.File("broken.brp"));
	{
		QFile f(broken);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write(QByteArray(600, 'x'));
	}
	struct Case
	{
		QString project;
		QString out;
	} cases[] = {{broken, QString::fromStdString(dir.File("out broken"))},
	             {QString::fromStdString(dir.File("missing.brp")), QString::fromStdString(dir.File("out missing"))}};
	for (const Case& c : cases)
	{
		const RoadRun run = RunRoad({c.project, c.out}, 120);
		EXPECT_EQ(run.nExit, 2) << c.project.toStdString() << "\n" << run.err.toStdString();
		EXPECT_FALSE(run.err.trimmed().isEmpty()) << c.project.toStdString();
		EXPECT_FALSE(QFileInfo::exists(c.out)) << c.project.toStdString();
	}
	// Beside the project only the program's own copy made when it is read.
	for (const QString& f : QDir(QString::fromStdString(dir.Path().string())).entryList(QDir::NoDotAndDotDot | QDir::AllEntries))
		EXPECT_TRUE(f == "broken.brp" || f == "broken.brp.bak1") << f.toStdString();
	const RoadRun usage = RunRoad({broken}, 60);
	EXPECT_EQ(usage.nExit, 2);
}
