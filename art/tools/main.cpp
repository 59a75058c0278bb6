/*
 * Collects the step pictures and one job per tool family and passes them to RunJobs; a family's
 * models are built only inside its job.
 */
#include "art/kit/program.h"
#include "art/tools/catalogue.h"
#include "art/tools/step_pictures.h"
#include "art/tools/tool.h"

int main(int argc, char** argv) {
  std::vector<art::Job> jobs = art::StepPictures();
  for (const auto family : {art::SteelTools, art::Brushes, art::Applicators, art::Hands}) {
    jobs.push_back([=](const auto& assets) {
      for (const art::Node& tool : family()) art::WriteTool(assets, tool);
    });
  }
  return art::RunJobs(argc, argv, jobs);
}
