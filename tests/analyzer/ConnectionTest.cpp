/*
 * Tests the analyzer proxy's connection and identification: failed construction, model reading
 * with millimetre-wave substitution, option lists and port count. Each test runs CNetworkAnalyzer
 * against the FakeAnalyzer fixture. It scripts SCPI replies with fake.parser->reply and checks the
 * exact SCPI log and the boxes recorded by the fake operator UI. Scripted replies are used in
 * order and the last one repeats, and several checks rely on that.
 */
#include "ProxyFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(ProxyTest, ConstructionFailurePaths) {
    // A back end whose object is not an application.
    fakeanalyzer::BackendRegistration plain("plain", std::make_shared<automation::Object>());
    // Every box is answered OK, so the construction errors can show their boxes and go on.
    ui.answerAll(platform::Answer::Ok);
    // The "plain" back end yields an object that is not an application, so construction shows a
    // Critical Error box and sets quitRequested.
    CNetworkAnalyzer orphan("plain", ui, clock);
    EXPECT_TRUE(orphan.quitRequested());
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].box.text, "Unable to create COM object for TVA Application plain");
    EXPECT_EQ(ui.boxes()[0].box.caption, "Critical Error");
    // Nothing can follow the box, so it offers no choice.
    EXPECT_EQ(ui.boxes()[0].box.buttons, platform::Buttons::Ok);

    // An application without a parser: usable object, but no command can be sent.
    fake.application->parser = nullptr;
    // With no parser the connection still goes ahead without a quit request, but it adds a second
    // box with an empty caption.
    auto mute = connect();
    EXPECT_FALSE(mute->quitRequested());
    ASSERT_EQ(ui.boxes().size(), 2u);
    EXPECT_EQ(ui.boxes()[1].box.text, "could not create TVA SCPI Parser");
    EXPECT_EQ(ui.boxes()[1].box.caption, "");
}

TEST_F(ProxyTest, ModelWithMillimetreWaveSubstitution) {
    auto proxy = connect();
    // A plain model asks only *IDN?, and the cache answers later reads.
    EXPECT_EQ(proxy->readmodel(true), "T3872A");
    EXPECT_EQ(proxy->readmodel(false), "T3872A");
    EXPECT_FALSE(proxy->ismmwave());
    EXPECT_THAT(fake.log->scpi(), ElementsAre("*IDN?"));

    // A B model with one configuration: no active-configuration query.
    fake.log->clear();
    // These replies replace the fixture's *IDN? reply; only a B model leads on to the
    // configuration catalogue query.
    fake.parser->reply("*IDN?", {"Maker,T3872B,US1,A.1"});
    fake.parser->reply("SYST:CONF:MWAV:CONF:CAT?", {"\"Default\""});
    EXPECT_EQ(proxy->readmodel(true), "T3872B");
    EXPECT_FALSE(proxy->ismmwave());
    EXPECT_THAT(fake.log->scpi(), ElementsAre("*IDN?", "SYST:CONF:MWAV:CONF:CAT?"));

    // Two configurations, broadband active.
    fake.log->clear();
    fake.parser->reply("SYST:CONF:MWAV:CONF:CAT?", {"\"Default,Broadband T3951A\""});
    // The three ACT? replies are used one per readmodel(true); the last, "Default", then repeats
    // for any later read.
    fake.parser->reply("SYST:CONF:MWAV:CONF:ACT?",
                       {"\"Broadband T3951A\"", "\"Broadband T3950A\"", "\"Default\""});
    // With a broadband configuration active, readmodel reports the model that follows "Broadband
    // ", while identificationmodel keeps the *IDN? model.
    EXPECT_EQ(proxy->readmodel(true), "T3951A");
    EXPECT_TRUE(proxy->ismmwave());
    EXPECT_EQ(proxy->identificationmodel(), "T3872B");
    EXPECT_THAT(fake.log->scpi(),
                ElementsAre("*IDN?", "SYST:CONF:MWAV:CONF:CAT?", "SYST:CONF:MWAV:CONF:ACT?"));
    // The second reply names T3950A. The third, "Default", makes readmodel return the *IDN? model
    // and clears ismmwave.
    EXPECT_EQ(proxy->readmodel(true), "T3950A");
    EXPECT_TRUE(proxy->ismmwave());
    EXPECT_EQ(proxy->readmodel(true), "T3872B");
    EXPECT_FALSE(proxy->ismmwave());

    // Neither a non-B model nor a model not starting with T3 triggers the queries.
    for (const char* idn : {"Maker,T3871B,US1,A.1", "Maker,XT3872B,US1,A.1"}) {
        fake.log->clear();
        fake.parser->reply("*IDN?", {idn});
        proxy->readmodel(true);
        EXPECT_THAT(fake.log->scpi(), ElementsAre("*IDN?")) << idn;
    }
}

TEST_F(ProxyTest, OptionsSplitAndBaseModelCodes) {
    auto proxy = connect();
    proxy->readmodel(true);
    // The fixture's "*opt?" reply "010,080" splits at the comma.
    EXPECT_THAT(proxy->readoptions(true), ElementsAre("010", "080"));
    // The first reply, an empty quoted list, reads as "No Options". The second, "010," with a
    // trailing comma, gives "010", and its empty last item also becomes "No Options".
    fake.parser->reply("*opt?", {"\"\"", "\"010,\""});
    EXPECT_THAT(proxy->readoptions(true), ElementsAre("No Options"));
    EXPECT_THAT(proxy->readoptions(true), ElementsAre("010", "No Options"));
    // false returns the cached list; no new query is sent.
    EXPECT_THAT(proxy->readoptions(false), ElementsAre("010", "No Options"));

    // Millimetre-wave systems get the code of their base model.
    fake.parser->reply("SYST:CONF:MWAV:CONF:CAT?", {"\"Default,Broadband\""});
    // These catalogue and active replies hold for every case below, so every model read in the
    // loop becomes T3951A.
    fake.parser->reply("SYST:CONF:MWAV:CONF:ACT?", {"\"Broadband\""});
    struct Case {
        const char* model;
        const char* options;
        std::vector<std::string> read;
    };
    // Each case appends one base-model code after the reported options. T3872B gives 402 with
    // option 029 and 401 without it; T3877B gives 403, T3467B 202 and T3462B 201.
    for (const Case& c :
         {Case{"T3872B", "\"010,080,029\"", {"010", "080", "029", "402"}},
          Case{"T3872B", "\"010\"", {"010", "401"}}, Case{"T3877B", "\"010\"", {"010", "403"}},
          Case{"T3467B", "\"010\"", {"010", "202"}}, Case{"T3462B", "\"010\"", {"010", "201"}}}) {
        fake.parser->reply("*IDN?", {std::string("Maker,") + c.model + ",1,2"});
        fake.parser->reply("*opt?", {c.options});
        ASSERT_EQ(proxy->readmodel(true), "T3951A");
        EXPECT_EQ(proxy->readoptions(true), c.read) << c.model << " " << c.options;
    }
}

TEST_F(ProxyTest, PortCountIsCachedAndZeroWhenUnreadable) {
    auto proxy = connect();
    EXPECT_EQ(proxy->readportcount(true), 4);
    // A reply that is not a number: the cached read still gives 4 without a query, and a fresh
    // read gives 0.
    fake.parser->reply("diag:portcount?", {"two"});
    EXPECT_EQ(proxy->readportcount(false), 4);
    EXPECT_EQ(proxy->readportcount(true), 0);
    proxy->eeupdatehw();
    // Two portcount queries only, since the cached read adds none, then eeupdatehw's command.
    EXPECT_THAT(fake.log->scpi(),
                ElementsAre("diag:portcount?", "diag:portcount?", "diag:eeupdatehw"));
}
