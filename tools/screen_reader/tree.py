"""What a screen reader reads of a running program: its accessibility tree over AT-SPI, taken from outside."""
import time
from dataclasses import dataclass, field

import pyatspi

@dataclass
class Node:
    role: str
    name: str
    #: The names of what labels it, which a reader speaks where the node has no name of its own.
    labels: list
    states: set
    #: On the screen: x, y, width, height.
    rect: tuple
    #: Where it stands in the tree, as the indices of its ancestors, for pressing it again.
    place: tuple
    actions: list = field(default_factory=list)

    @property
    def spoken_name(self):
        return self.name.strip() or " ".join(label.strip() for label in self.labels).strip()

    @property
    def enabled(self):
        return "enabled" in self.states or "sensitive" in self.states


def application(pid, patience=20):
    """The program's root in the reader's tree, once the program has joined the bus."""
    deadline = time.monotonic() + patience
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.2)
    raise TimeoutError("The program never joined the accessibility bus")


def _node(accessible, place):
    states = {pyatspi.stateToString(state) for state in accessible.getState().getStates()}
    labels = []
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            labels += [relation.getTarget(i).name or "" for i in range(relation.getNTargets())]
    try:
        extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        rect = (extents.x, extents.y, extents.width, extents.height)
    except NotImplementedError:
        rect = (0, 0, 0, 0)
    try:
        action = accessible.queryAction()
        actions = [action.getName(i) for i in range(action.nActions)]
    except NotImplementedError:
        actions = []
    return Node(accessible.getRoleName(), accessible.name or "", labels, states, rect, place, actions)


def shown_nodes(app):
    """Every node that shows, in the order in which a reader meets them. What does not show hides what it holds."""
    found = []

    def walk(accessible, place):
        node = _node(accessible, place)
        if "showing" not in node.states:
            return
        found.append(node)
        for index in range(accessible.childCount):
            child = accessible.getChildAtIndex(index)
            if child is not None:
                walk(child, (*place, index))

    walk(app, ())
    return found


def at(app, place):
    accessible = app
    for index in place:
        accessible = accessible.getChildAtIndex(index)
    return accessible


def press(app, place):
    """As a reader presses: the node's first action, which is its press."""
    accessible = at(app, place)
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)
