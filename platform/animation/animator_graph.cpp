/*
 * Reads, checks and writes the data of an animator graph. The fields of each part are listed for
 * the loader, `OnLoaded` then checks every layer, and the codec turns conditions to and from short
 * texts such as "speed > 0.5". `Animator` relies on the check and uses state indices without
 * testing them again.
 */
#include "platform/animation/animator_graph.h"

#include <fmt/core.h>

#include <iterator>
#include <sstream>

namespace {

using Test = AnimatorGraph::Condition::Test;

void CheckLayer(const AnimatorGraph::Layer& layer, const DataNode& source) {
  // An animator begins each layer in state 0, so there has to be one.
  if (layer.states.empty()) source.Fail("a layer needs a state");
  for (const AnimatorGraph::Transition& transition : layer.transitions) {
    // Without `from` there is only one name to check, so `to` stands in for it and is looked up
    // twice.
    for (const std::string& state : {transition.to, transition.from.empty() ? transition.to : transition.from}) {
      if (layer.IndexOf(state) < 0) source.Fail(fmt::format("a transition names the unknown state '{}'", state));
    }
  }
}

}  // namespace

void AnimatorGraph::State::Describe(Fields& fields) {
  fields.Require("name", name);
  fields.Add("clip", clip);
  fields.Add("speed", speed);
  fields.Add("timeParameter", timeParameter);
  fields.Add("keepPose", keepPose);
  fields.Add("behaviours", behaviours);
}

void AnimatorGraph::Transition::Describe(Fields& fields) {
  fields.Add("from", from);
  fields.Require("to", to);
  fields.Add("when", when);
  fields.Add("atEnd", atEnd);
  fields.Add("fade", fade);
}

void AnimatorGraph::Layer::Describe(Fields& fields) {
  fields.Add("name", name);
  fields.Add("weight", weight);
  fields.Require("states", states);
  fields.Add("transitions", transitions);
}

// Of two states with the same name the first is found, so the second cannot be reached by name.
int AnimatorGraph::Layer::IndexOf(std::string_view state) const {
  const auto found = std::ranges::find(states, state, &State::name);
  return found == states.end() ? -1 : found - states.begin();
}

void AnimatorGraph::Describe(Fields& fields) {
  // Puts the base layer's fields on the graph itself, which is why `states` and `transitions`
  // stand beside `layers` in the data.
  base.Describe(fields);
  fields.Add("layers", layers);
}

void AnimatorGraph::OnLoaded(const DataNode& source) {
  CheckLayer(base, source);
  for (const Layer& layer : layers) CheckLayer(layer, source);
}

void Codec<AnimatorGraph::Condition>::Read(AnimatorGraph::Condition& condition, const DataNode& node, const Linker&) {
  std::istringstream text(node.Text());
  // Splits at white space only, so the spaces round the sign matter: "speed>0.5" is one word and
  // is taken as a parameter's name.
  const std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
  if (words.size() == 1) {
    condition = {words[0]};
  } else if (words.size() == 2 && words[0] == "not") {
    condition = {words[1], Test::Clear};
  } else if (words.size() == 3 && (words[1] == ">" || words[1] == "<")) {
    condition = {words[0], words[1] == ">" ? Test::Above : Test::Below, ReadValue<float>(node.WithText(words[2]))};
  } else {
    node.Fail("expected 'name', 'not name', 'name > number' or 'name < number'");
  }
}

// Gives text that `Read` understands. The threshold is left out for `Set` and `Clear`, which do
// not use it.
DataNode Codec<AnimatorGraph::Condition>::Write(const AnimatorGraph::Condition& condition) {
  const auto& [parameter, test, threshold] = condition;
  if (test == Test::Set || test == Test::Clear) return DataNode((test == Test::Clear ? "not " : "") + parameter);
  return DataNode(fmt::format("{} {} {}", parameter, test == Test::Above ? '>' : '<', threshold));
}
